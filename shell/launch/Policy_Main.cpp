/*
 * Decides at start whether consent must be asked for before the next scene, then moves on or waits
 * for the player. One field selects the consent panel and another the main or exit view; the show
 * functions turn both into visibility. A Korean system language leads through two tick boxes and
 * then, on an EU network, to the GDPR panel; otherwise the network alone decides. Moving on goes
 * through tonext, which stores the agreement that lets later starts skip the questions.
 */
#include "shell/launch/Policy_Main.hpp"

#include <algorithm>

#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "feedback/timed/TimedShow.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "shell/launch/GetCountryCode.hpp"

namespace rvd {

namespace {

/// The EU and EEA members and the UK, by their network country codes.
constexpr std::string_view kEuCodes[] = {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                                         "se", "es", "sk", "is", "no", "si", "ie", "gb", "at", "it", "cz",
                                         "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li", "ee"};
constexpr const char* kKoreanLanguage = "Korean";
constexpr const char* kLanguageTypeLine = "Language Type : ";

bool all_upper_of(std::string_view code, std::string_view lower) {
  // The sizes are compared first because std::equal reads as many characters from the second text
  // as the first one has.
  return code.size() == lower.size() &&
         std::equal(code.begin(), code.end(), lower.begin(),
                    [](char u, char l) { return u == static_cast<char>(l - 'a' + 'A'); });
}

}  // namespace

// "gb" and "GB" match but "Gb" does not, and an empty code matches nothing.
bool Policy_Main::eu_code(std::string_view code) {
  return std::any_of(std::begin(kEuCodes), std::end(kEuCodes),
                     [code](std::string_view eu) { return code == eu || all_upper_of(code, eu); });
}

void Policy_Main::on_created() {
  Agreed_ = settings::GDPR_COUNTY_AGREE.get();
  Agreed_Korean = settings::GDPR_AGREE_KOREA.get();
}

void Policy_Main::on_start() {
  URL_GDPR = URL_GDPR_ANDROID;
  State_All = 0;
  State_Policy = kNoPanel;
  show_panels();
  show_ticks();
  // A stored agreement is tested before the language and network, so neither is looked up again.
  if (Agreed_ != 0) {
    tonext();
    return;
  }
  switch (Get_Numb_Lanaguage()) {
    case kEuNetwork:
      open_gdpr();
      break;
    case kKorean:
      // Get_Numb_Lanaguage reports Korean even on an EU network, so the network has to be checked
      // separately once the Korean consent is there.
      if (Agreed_Korean == 0) {
        State_Policy = kKoreanPanel;
        show_panels();
      } else if (Check_Eu()) {
        open_gdpr();
      } else {
        tonext();
      }
      break;
    default:
      tonext();
  }
}

void Policy_Main::on_frame() {
  if (engine().input().key_down(eng::Key::Escape)) State_All = State_All == 0 ? 1 : 0;
  // Views are refreshed each frame, so toexit and tox need only change State_All.
  show_views();
}

void Policy_Main::tonext() {
  State_Policy = kNoPanel;
  show_panels();
  // Stored before the wait, so the answer is recorded even if the scene ends during it. This is
  // also reached when there was nothing to agree to.
  settings::GDPR_COUNTY_AGREE.set(1);
  start_routine(leaving(kLeaveSeconds), "tonext");
}

eng::Routine Policy_Main::leaving(float wait) {
  co_await eng::seconds(wait);
  engine().scenes().load(Next_Scene);
}

void Policy_Main::btn_korea_check(int numb) {
  if (numb < 0 || numb >= static_cast<int>(checked_kor.size())) return;
  bool& box = checked_kor[static_cast<std::size_t>(numb)];
  box = !box;
  show_ticks();
  // Both boxes must be ticked at the same time, in either order; unticking one simply returns
  // here.
  if (!checked_kor[0] || !checked_kor[1]) return;
  settings::GDPR_AGREE_KOREA.set(1);
  if (Check_Eu()) {
    open_gdpr();
  } else {
    tonext();
  }
}

void Policy_Main::open_gdpr() {
  // Records that the GDPR panel was opened, not that it was accepted; acceptance is the separate
  // value tonext writes.
  settings::GDPR_COUNTY.set(1);
  State_Policy = kGdprPanel;
  show_panels();
}

void Policy_Main::togdpr_site() { engine().app().open_url(URL_GDPR); }

void Policy_Main::tomoregames() { engine().app().open_url(URL_MOREGAMES); }

void Policy_Main::toexit() {
  if (State_All == 0) State_All = 1;
}

void Policy_Main::tox() {
  if (State_All == 1) State_All = 0;
}

void Policy_Main::toquit() { engine().app().quit(); }

bool Policy_Main::Check_Eu() { return eu_code(GetCountryCode::network_code()); }

int Policy_Main::Get_Numb_Lanaguage() {
  int k = kNothingToAgree;
  // The language takes precedence: a Korean phone on a "de" network gives kKorean, not kEuNetwork.
  if (engine().device().system_language == kKoreanLanguage) {
    k = kKorean;
  } else if (Check_Eu()) {
    k = kEuNetwork;
  }
  engine().log().info(kLanguageTypeLine + std::to_string(k));
  return k;
}

void Policy_Main::CheckLanguage() {
  const std::string& language = engine().device().system_language;
  // This is the setting Font_Change reads once per label, so labels created earlier keep the font
  // they have.
  settings::Language.set(DataManager::language_of(language));
  engine().log().info(language);
}

// All three tests use the same field, so opening one panel hides the others.
void Policy_Main::show_panels() {
  show(UI_NONE, State_Policy == kNoPanel);
  show(UI_CHECKIMG_KOREA, State_Policy == kKoreanPanel);
  show(UI_CHECKING_GDPR, State_Policy == kGdprPanel);
}

void Policy_Main::show_ticks() {
  // The loop is bounded by the tick objects, so checked_kor must have at least as many entries.
  for (std::size_t i = 0; i < OB_CHECK_BTN_KOR.size(); ++i)
    show(OB_CHECK_BTN_KOR[i], checked_kor[i]);
}

void Policy_Main::show_views() {
  show(UI_0_ALL, State_All == 0);
  show(UI_1_EXIT, State_All == 1);
}

}  // namespace rvd
