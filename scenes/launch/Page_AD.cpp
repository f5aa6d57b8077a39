/*
 * Builds the intro as one root object that carries both GoSheets and GDriver, with the driver
 * given a pointer to the sheets. Its image and close button pass their clicks back to that driver.
 */
#include "scenes/launch/Page_AD.hpp"

#include <string>

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Texture.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/launch/GDriver.hpp"
#include "shell/launch/GoSheets.hpp"

namespace rvd::scene {

namespace n = names::launch;

void build_ad_page(eng::SceneBuilder& b) {
  const eng::Obj root = b.object(n::kGDriver);
  GoSheets& sheets = b.add<GoSheets>(root);
  GDriver& intro = b.add<GDriver>(root);
  intro.Show_Ads = true;
  intro.Portrait = true;  // the game is played upright
  intro.APPID = std::string(editor::APPID);
  intro.URL_GSHEET = std::string(editor::URL_GSHEET);
  intro.sheet_host = std::string(editor::kSheetHost);
  intro.NextScene = "2_Main";
  intro.sheets = &sheets;

  // The click handlers run long after this function has returned, so they capture this reference
  // by value and test it before the call.
  const eng::Ref<GDriver> driver = &intro;
  intro.AD_OB = b.object(n::kAdOb, root);
  const eng::Obj image = scene_button(b, n::kImgTexture, intro.AD_OB, [driver] {
    if (driver) driver->OpenURL_();
  });
  intro.Img_Texture = &b.add<eng::ui::Texture>(image);
  scene_button(b, n::kBtnX, intro.AD_OB, [driver] {
    if (driver) driver->ToX();
  });
}

}  // namespace rvd::scene
