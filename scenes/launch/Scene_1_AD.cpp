// "1_AD": the intro. It reads the remote sheet (except on the very first launch), may show a
// cross-promotion image with its close button, and leads on to "2_Main".
#include <string>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Texture.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/launch/GDriver.hpp"
#include "shell/launch/GoSheets.hpp"

namespace rvd::scene {

void build_1_AD(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("GDriver");
  GoSheets& sheets = b.add<GoSheets>(root);
  GDriver& intro = b.add<GDriver>(root);
  intro.Show_Ads = true;
  intro.Portrait = true;  // the game is played upright
  intro.APPID = std::string(editor::APPID);
  intro.URL_GSHEET = std::string(editor::URL_GSHEET);
  intro.sheet_host = std::string(editor::kSheetHost);
  intro.NextScene = "2_Main";
  intro.sheets = &sheets;

  const eng::Ref<GDriver> driver = &intro;
  intro.AD_OB = b.object("AD_OB", root);
  const eng::Obj image = scene_button(b, "Img_Texture", intro.AD_OB, [driver] {
    if (driver) driver->OpenURL_();
  });
  intro.Img_Texture = &b.add<eng::ui::Texture>(image);
  scene_button(b, "Btn_X", intro.AD_OB, [driver] {
    if (driver) driver->ToX();
  });
}

}  // namespace rvd::scene
