#pragma once
// The item scene fed from tests/rules/fixtures/collections/tables, with the proficiency rules and
// entry counts that match those tables, for the collection and proficiency tests.
//
// Monsters 1..4 (rarity, element): (3,1) (1,2) (4,1) (2,3). Skins 1..3 of rarity 2, 3, 2; weapons
// 1 and 2 of rarity 1 and 4.
// Monster collection (grade, monster, kills, ability, value): 1 (3, 1, 60, 1, 5), 2 (1, 2, 30, 2, 2),
// 3 (3, 3, 10, 1, 7). Equipment collection 1: 1 (grade 2, one copy of item 1 of each kind, ability
// 1, value 5), 2 (grade 2, two copies of weapon 2 and one of item 2 of the others, 3, 4), 3 (grade 3,
// items 3, 5, 50); collections 2 and 3 one entry each (5, 50) and (6, 3). Material collection 1 (top
// level 10, grade 1, 20 of 1, 20 of 5, 2 of 6, slots 4 and 5 empty, ability 1, 10) and 2 (top level 5,
// grade 2, 4 each of 2, 3, 7, 8, 9, ability 2, 1). Skin collection 1 (skins 1 and 2, ability 3, 4),
// 2 (no skins, 2, 6), 3 (skin 3 in the third slot, 3, 1). Hero collection (skin, copies, ability,
// value): 1 (1, 3, 3, 2), 2 (2, 3, 1, 4). Monster-soul collection: 1 (monster 1, 3 copies, 1, 5),
// 2 (monster 2, 5, 6, 2).
// Proficiency (experience base, material base, ability, value): monsters 1 (10, 5, 2, 3), 2 (10,
// 5, 2, 4), 3 (20, 5, 1, 6), 4 (10, 5, 2, 1); weapons 1 (10, 2, 2, 2), 2 (10, 2, 2, 5); skins 1
// (10, 2, 2, 1), 2 (10, 2, 5, 7), 3 (10, 2, 2, 2). Texts 161, 527 and 528 read "Attack", "Defence",
// "HP".

#include "ItemsScene.hpp"
#include "engine/core/SceneObject.hpp"
#include "rules/DB_Equipment_Manager.hpp"

namespace rvd::testing {

class CollectionsScene : public ItemsScene {
 protected:
  CollectionsScene() : ItemsScene(RVD_SOURCE_DIR "/tests/rules/fixtures/collections") {}

  void SetUp() override {
    ItemsScene::SetUp();
    pro = &engine.create_object("proficiency")->add<DB_Equipment_Manager>();
    db->MAX_EQ_INDEX[0] = 4;
    db->MAX_EQ_INDEX[1] = 2;
    db->MAX_EQ_INDEX[2] = 3;
    db->MAX_MONCL_INDEX = 3;
    db->MAX_EQCL_INDEX = 3;
    db->MAX_EQCL2_INDEX = 1;
    db->MAX_EQCL3_INDEX = 1;
    db->MAX_MATCL_INDEX = 2;
    db->MAX_SKINCL_INDEX = 3;
    db->MAX_HEROCL_INDEX = 2;
    db->MAX_MONSOUL_CL_INDEX = 2;
  }

  DB_Equipment_Manager* pro = nullptr;
};

}  // namespace rvd::testing
