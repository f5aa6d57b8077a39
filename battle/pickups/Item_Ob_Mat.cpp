/*
 * Both set-up messages first resolve picture and rarity through show_material, then give toss two
 * forces and a random wait. The battle path takes the forces from Speed and Speed_Up, while the
 * lobby path draws them. The index and count stay in the object until arrival, when credit() hands
 * them to the battle.
 */
#include "battle/pickups/Item_Ob_Mat.hpp"

#include <string>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/pickups/PickupThrows.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

const eng::MessageMap* Item_Ob_Mat::message_map() const {
  static const auto m = eng::MessageMap::of<Item_Ob_Mat>()
                            .on("Set_Material", &Item_Ob_Mat::Set_Material)
                            .on("Set_Material_Lobby", &Item_Ob_Mat::Set_Material_Lobby)
                            .done();
  return &m;
}

void Item_Ob_Mat::show_material(int index_) {
  Index_Mat = index_;
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  // With 5 pictures, indexes 0 to 4 pass. Index 5, -1 or a missing factory logs an error and
  // leaves the sprite as it was, but the pickup is still tossed.
  const bool pictured =
      factory && index_ >= 0 && static_cast<std::size_t>(index_) < factory->Sprite_Materials.size();
  if (!pictured)
    eng::log().error("Item_Ob_Mat on '" + object().name() + "': no picture of material " +
                     std::to_string(index_));
  else if (Sprite_Mat)
    Sprite_Mat->sprite = factory->Sprite_Materials[static_cast<std::size_t>(index_)];
  // Without the database the rarity keeps its earlier value, 1 at first, and the glow keeps its
  // colour.
  if (const DataBaseScript* db = DataBaseScript::instance.get()) Rare_mat = db->Get_Rare_Material(index_);
  Set_Star_Ob(Rare_mat);
}

void Item_Ob_Mat::Set_Material(int index_) {
  show_material(index_);
  toss(Speed, Speed_Up, eng::random().range(kWaitMin, kWaitMax));
}

void Item_Ob_Mat::Set_Material_Lobby(int index_) {
  show_material(index_);
  const eng::Vec2 force = pickup_throw::lobby_material(eng::random());
  toss(force.x, force.y, eng::random().range(kWaitMinLobby, kWaitMaxLobby));
}

// Has to be set before arrival, because credit() reads the count then.
void Item_Ob_Mat::Set_Number(int numb_) { Mat_Number = numb_; }

void Item_Ob_Mat::Set_Star_Ob(int star_) {
  if (!Sprite_Glow) return;
  if (const DataBaseScript* db = DataBaseScript::instance.get())
    Sprite_Glow->color = db->Get_Color_By_Star(star_);
}

void Item_Ob_Mat::credit() {
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get())
    battle->TOGET_MATERIAL(Index_Mat, Mat_Number);
}

}  // namespace rvd
