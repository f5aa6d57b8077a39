/*
 * Computes MD5 digests and runs Triple DES in either direction over whole byte strings in memory.
 * Encryption and decryption share one routine and differ there only by a direction flag;
 * decryption first rejects lengths that padded ciphertext cannot have. A failed OpenSSL step
 * throws std::runtime_error, so callers never receive partial output.
 */
#include "data/store/PlayerPrefsPro2Cipher.hpp"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace rvd {
namespace {

constexpr std::size_t kBlock = 8;  // Triple DES block size in bytes

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string("Triple DES: ") + what); }

std::string run(const PlayerPrefsPro2Cipher::Digest& key, std::string_view in, bool encrypt) {
  // OpenSSL takes lengths as int; keeping one block spare lets the padded total, n1 + n2, fit in
  // an int too.
  if (in.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - kBlock) fail("input too large");
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) fail("no cipher context");
  if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
    fail("cipher unavailable");
  }
  EVP_CIPHER_CTX_set_padding(ctx.get(), 1);  // PKCS#7
  std::string out(in.size() + kBlock, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1) {
    fail("update failed");
  }
  // Encrypting 5 bytes gives n1 = 0 and n2 = 8; encrypting 8 gives 8 and 8. When decrypting, the
  // update holds back the last block so that this call can check and strip its padding.
  if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) fail("invalid padding");
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

}  // namespace

PlayerPrefsPro2Cipher::Digest PlayerPrefsPro2Cipher::Md5(std::string_view bytes) {
  Digest d{};
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), d.data(), &len, EVP_md5(), nullptr) != 1 || len != d.size()) {
    throw std::runtime_error("MD5 unavailable");
  }
  return d;
}

std::string PlayerPrefsPro2Cipher::encrypt(const Digest& key, std::string_view plain) {
  return run(key, plain, true);
}

std::string PlayerPrefsPro2Cipher::decrypt(const Digest& key, std::string_view cipher) {
  if (cipher.empty()) fail("empty input has no padding block");
  if (cipher.size() % kBlock != 0) fail("length is not a multiple of 8");
  return run(key, cipher, false);
}

}  // namespace rvd
