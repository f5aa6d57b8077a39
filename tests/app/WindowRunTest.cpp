// The game in a window: the ten languages' texts in the faces the game's font setting names (the
// Korean agreement of the consent screen among them), a run whose window is closed ends as one
// SIGTERM ends, the autoplay's screenshots of the lobby and the battle, and a window asked for
// where there is no display.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Program.hpp"
#include "app/Transcript.hpp"
#include "app/window/GameWindow.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/image/Image.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/render/RenderView.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiRoot.hpp"
#include "engine/view/Camera.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "shell/globals/Font_Change.hpp"

namespace rvd {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;
using testing::has;

/// The code points of UTF-8 `text`.
std::vector<std::uint32_t> code_points(const std::string& text) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

/// The characters of `text` (not blanks) that the face `face` has no glyph for.
std::vector<std::uint32_t> missing_glyphs(const eng::window::FontFace& face, const std::string& text) {
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 24, face.index);
  if (!font) return {0xFFFFFFFF};
  std::vector<std::uint32_t> missing;
  for (const std::uint32_t cp : code_points(text))
    if (cp != ' ' && !TTF_GlyphIsProvided32(font, cp)) missing.push_back(cp);
  TTF_CloseFont(font);
  return missing;
}

const eng::window::FontFace& face_named(const std::vector<eng::window::FontFace>& faces,
                                        const std::string& name) {
  for (const eng::window::FontFace& f : faces)
    if (f.name == name) return f;
  static const eng::window::FontFace plain = app::plain_font();
  return plain;
}

/// Pixels of `img` inside [x0, x1) × [y0, y1) that are not `background`.
int inked(const eng::Image& img, int x0, int y0, int x1, int y1, eng::Color background) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * img.w + x) * 4;
      const int r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
      if (std::abs(r - static_cast<int>(background.r * 255)) +
              std::abs(g - static_cast<int>(background.g * 255)) +
              std::abs(b - static_cast<int>(background.b * 255)) >
          60)
        ++n;
    }
  return n;
}

TEST(WindowRun, EveryLanguageReadsInTheFaceItsUiFontNames) {
  // The game's language ids: what each writes, in its own script.
  struct Case {
    int language;
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {0, "English", "I agree to the terms of use"},
      {1, "Korean: the consent screen's agreement", "이용약관 및 개인정보 수집·이용에 동의합니다"},
      {2, "Japanese", "利用規約とプライバシーポリシーに同意します"},
      {3, "Chinese (simplified)", "我同意使用条款和隐私政策"},
      {4, "Chinese (traditional)", "我同意使用條款和隱私權政策"},
      {5, "French", "J'accepte les conditions d'utilisation, déjà lues"},
      {6, "Spanish", "Acepto los términos de uso y la política de privacidad ¿sí?"},
      {7, "German", "Ich stimme den Nutzungsbedingungen zu: Größe, Übung"},
      {8, "Portuguese", "Aceito os termos de uso e a política de privacidade, ação"},
      {9, "Russian", "Я принимаю условия использования"},
  };
  std::string error;
  const std::unique_ptr<eng::window::Window> window = app::open_game_window(1080, 1920, false, error);
  ASSERT_TRUE(window) << error;
  const std::vector<eng::window::FontFace> faces = app::game_fonts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int index = Font_Change::font_index(c.language);
    ASSERT_GE(index, 0);
    const std::string font(editor::Font_UI[static_cast<std::size_t>(index)]);
    EXPECT_EQ(missing_glyphs(face_named(faces, font), c.text), std::vector<std::uint32_t>{}) << font;

    // Drawn in a label of that font: letters inside its box, in its colour.
    eng::Engine e(eng::testing::config());
    const eng::Obj ui = e.create_object("UI");
    ui->add<eng::ui::UiRoot>();
    eng::Camera& cam = e.create_object("Cam_UI", ui)->add<eng::Camera>();
    cam.is_ui = true;
    cam.clear = {0, 0, 0, 1};
    eng::ui::Label& label = e.create_object("Label", ui)->add<eng::ui::Label>();
    label.size = {600, 100};
    label.font = font;
    label.font_size = 36;
    label.text = c.text;
    e.step(eng::testing::kFrame);
    window->draw(e.view());
    const eng::Image img = window->picture();
    ASSERT_EQ(img.w, 432);
    // The box: 600 × 100 UI units in the middle of a 432 × 768 picture of 1280 units' height.
    const int half_w = 600 * 768 / 1280 / 2, half_h = 100 * 768 / 1280 / 2;
    EXPECT_GT(inked(img, 216 - half_w, 384 - half_h, 216 + half_w, 384 + half_h, cam.clear), 200);
    EXPECT_EQ(inked(img, 0, 0, img.w, 384 - half_h - 1, cam.clear), 0);
  }
  // The check can fail: the Latin face has no Hangul.
  EXPECT_FALSE(missing_glyphs(app::plain_font(), cases[1].text).empty());
}

TEST(WindowRun, TheConsentScreenInKoreanIsDrawnInTheKoreanFace) {
  testing::TempDir tmp;
  const fs::path shot = tmp.path() / "consent.png";
  const RunResult r =
      testing::run(RVD_RIVIDUDO, {"play", "--profile", (tmp.path() / "p").string(), "--language", "Korean",
                                  "--frames", "400", "--screenshot", shot.string()});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(has(r.out, "consent: the Korean agreement (two boxes)")) << r.out;
  std::ifstream in(shot, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const eng::DecodedImage png = eng::decode_image(bytes);
  ASSERT_TRUE(png.ok()) << png.error;
  EXPECT_EQ(png.image->w, 432);
  EXPECT_EQ(png.image->h, 768);
  // Every label it draws is in the Korean face, which has every glyph of its text.
  eng::Config c = eng::testing::config();
  c.assets_dir = fs::path(RVD_SOURCE_DIR) / "assets";
  c.device->system_language = "Korean";
  eng::Engine e(std::move(c));
  SceneRegistry::define_all(e.scenes());
  e.scenes().load_now(SceneRegistry::first_scene());
  for (int i = 0; i < 400; ++i) e.step(1.0f / 60);
  ASSERT_EQ(e.scenes().active_name(), "GDPR_TAVRIN");
  const std::vector<eng::window::FontFace> faces = app::game_fonts();
  const eng::RenderView view = e.view();
  for (const eng::RenderView::WidgetItem& w : view.widgets()) {
    if (w.kind != eng::RenderView::WidgetKind::Label) continue;
    const auto& label = static_cast<const eng::ui::Label&>(*w.widget);
    SCOPED_TRACE(label.object().name());
    EXPECT_EQ(face_named(faces, label.font).index, 1);
    EXPECT_EQ(missing_glyphs(face_named(faces, label.font), label.text), std::vector<std::uint32_t>{});
  }
}

TEST(WindowRun, ClosingTheWindowEndsTheRunAsSigtermDoes) {
  // As for SIGTERM: the frame ends, the game is paused, which saves the record with the pause's stamp.
  struct Case {
    const char* what;
    bool close;
  };
  for (const Case& c : {Case{"the window closed", true}, Case{"the limit reached", false}}) {
    SCOPED_TRACE(c.what);
    eng::Config config = eng::testing::config();
    config.assets_dir = fs::path(RVD_SOURCE_DIR) / "assets";
    eng::Engine e(std::move(config));
    SceneRegistry::define_all(e.scenes());
    std::string error;
    const std::unique_ptr<eng::window::Window> window = app::open_game_window(1080, 1920, false, error);
    ASSERT_TRUE(window) << error;
    e.scenes().load_now(SceneRegistry::first_scene());
    constexpr std::uint64_t kCloseAfter = 120;
    std::uint64_t frames = 0;
    const app::RunEnd end = app::run_frames(
        e, 1.0f / 60, window.get(), false, [](std::uint64_t f) { return f >= 2 * kCloseAfter; },
        [] { return false; },
        [&] {
          // An hour passes on the device's clock just before the close, so the pause's stamp shows.
          if (++frames == kCloseAfter) dynamic_cast<eng::FakeClock&>(e.clock()).advance(3600);
          if (frames == kCloseAfter && c.close) {
            SDL_Event ev{};
            ev.type = SDL_WINDOWEVENT;
            ev.window.windowID = window->id();
            ev.window.event = SDL_WINDOWEVENT_CLOSE;
            SDL_PushEvent(&ev);
          }
        });
    EXPECT_EQ(end, c.close ? app::RunEnd::Closed : app::RunEnd::Limit);
    EXPECT_EQ(frames, c.close ? kCloseAfter : 2 * kCloseAfter);
    const std::optional<std::string> stored = RecordKeeper::text_of(RecordKeeper::kRecord);
    ASSERT_TRUE(stored);
    // Closed: saved at the pause, an hour on, with the two seconds played; else only as it started.
    EXPECT_EQ(settings::TIME_SAVE.get(), c.close ? "2024-01-01 01:00:00" : "2024-01-01 00:00:00");
    const double played = RecordKeeper::decode(*stored).Infor_PlayTime;
    if (c.close) {
      EXPECT_GT(played, 1.9);
    } else {
      EXPECT_LT(played, 1.0);
    }
  }
}

/// The picture in a PNG file.
std::shared_ptr<const eng::Image> png_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  return eng::decode_image(bytes).image;
}

/// The frame of an autoplay run at 60 frames a second that lies `after` seconds past the first line
/// "scene <scene>" of its transcript `out`; 0 when there is none.
long frame_in(const std::string& out, const std::string& scene, double after) {
  const std::size_t at = out.find(" scene " + scene + "\n");
  if (at == std::string::npos) return 0;
  const std::size_t start = out.rfind('\n', at) + 1;  // npos + 1 is 0: the first line
  return std::lround((std::stod(out.substr(start, at - start)) + after) * 60.0);
}

TEST(WindowRun, TheAutoplaysScreenshotsOfTheLobbyAndTheBattle) {
  // The frames come from the run's own transcript, so they stay in their scenes as the run changes.
  const RunResult plain = testing::run(RVD_RIVIDUDO, {"autoplay", "--seed", "1"});
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  struct Case {
    const char* what;
    const char* scene;
    bool one_colour_allowed;  // the lobby's builder makes nothing to draw yet
  };
  const Case cases[] = {{"the lobby", "Gameplay_Lobby", true}, {"the battle", "Gameplay_Qel", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long frame = frame_in(plain.out, c.scene, 2.0);
    ASSERT_GT(frame, 0) << plain.out;
    const std::string frames = std::to_string(frame);
    testing::TempDir tmp;
    const fs::path shot = tmp.path() / "shot.png";
    const RunResult r = testing::run(
        RVD_RIVIDUDO, {"autoplay", "--seed", "1", "--screenshot", shot.string(), "--frames", frames});
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(has(r.out, std::string("stopped on ") + c.scene)) << r.out;
    EXPECT_TRUE(has(r.out, "autoplay: screenshot " + shot.string() + " after frame " + frames)) << r.out;
    const std::shared_ptr<const eng::Image> img = png_of(shot);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w * 1920, img->h * 1080) << img->w << " x " << img->h;  // the phone's aspect
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < img->rgba.size() && colours.size() < 2; i += 4)
      colours.insert(img->rgba[i] << 16 | img->rgba[i + 1] << 8 | img->rgba[i + 2]);
    if (!c.one_colour_allowed) {
      EXPECT_GT(colours.size(), 1u);
    }
  }
}

/// Sets an environment variable (or unsets it, for nothing) for as long as it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(WindowRun, AWindowWithoutADisplayExitsOneNamingTheMissingDisplay) {
  struct Case {
    const char* what;
    const char* display;
    std::vector<std::string> args;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"no display set",
       nullptr,
       {"play", "--window", "--frames", "5"},
       1,
       "DISPLAY and WAYLAND_DISPLAY are not set"},
      {"a display that is not there",
       ":4242",
       {"play", "--window", "--frames", "5"},
       1,
       "DISPLAY :4242 cannot be opened"},
      {"the autoplay",
       nullptr,
       {"autoplay", "--seed", "1", "--window"},
       1,
       "DISPLAY and WAYLAND_DISPLAY are not set"},
      {"a screenshot without its frame",
       nullptr,
       {"play", "--screenshot", "x.png"},
       2,
       "--screenshot needs --frames"},
      {"the autoplay's speed without a window",
       nullptr,
       {"autoplay", "--speed", "4"},
       2,
       "--speed needs --window"},
      {"a frame without a screenshot",
       nullptr,
       {"autoplay", "--frames", "4"},
       2,
       "--screenshot and --frames go together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir tmp;
    const ScopedEnv display("DISPLAY", c.display), wayland("WAYLAND_DISPLAY", nullptr);
    std::vector<std::string> args = c.args;
    if (args[0] == "play") args.insert(args.end(), {"--profile", (tmp.path() / "p").string()});
    const RunResult r = testing::run(RVD_RIVIDUDO, args);
    EXPECT_EQ(r.exit_code, c.code) << r.err;
    EXPECT_TRUE(has(r.err, c.says)) << r.err;
    EXPECT_FALSE(fs::exists(tmp.path() / "p")) << "nothing is made before the window opens";
  }
}

}  // namespace
}  // namespace rvd
