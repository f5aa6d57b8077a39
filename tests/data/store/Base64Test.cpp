#include "data/store/Base64.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace rvd {
namespace {

TEST(Base64, KnownVectorsBothWays) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe\x3e\x3f", 5), "AP/+Pj8="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Base64::encode(c.bytes), c.text);
    EXPECT_EQ(Base64::decode(c.text), c.bytes);
  }
}

TEST(Base64, MalformedTextIsRejected) {
  const char* bad[] = {
      "Zg=",       // length not a multiple of 4
      "Zg",        // unpadded
      "Zh==",      // bits under the padding are not zero
      "Zm9=",      // the same with one "="
      "Zg==Zg==",  // padding inside the text
      "=Zg=",     "====", "Z===",
      "Zm9v\n",  // no line breaks
      "Zm 9",    // no blanks
      "Zm-_",    // the URL alphabet is not ours
      "Zm9\x80",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Base64::decode(text), std::runtime_error);
  }
}

}  // namespace
}  // namespace rvd
