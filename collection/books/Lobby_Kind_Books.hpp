#pragma once
// The book cells of one kind each: pets (15), skins (2), weapons (1) and charms (13). They share
// one field set and one drawing: the number, the frames in the item's rarity colour, the icon, and
// by the owned and registered flags the lock, the info button and the get-gem button (an owned item
// not yet registered offers only the get-gem button; a registered or never-owned item only the info
// button); the get-gem button registers the cell's item. The weapon cell draws its owned and
// registered state like the others, so its get-gem button shows only for a weapon that can pay. A
// number outside the kind's items hides the cell.
#include <array>
#include <string>

#include "collection/books/BookCell.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class KindBookCell : public BookCell {
 public:
  /// The item number.
  int Numb = 1;
  eng::Ref<eng::ui::Sprite> Sprite_Icon;
  eng::Ref<eng::ui::Label> Label_No_Numb;
  eng::Obj OB_LOCKED;
  eng::Obj OB_BOOK_INFOR;
  eng::Obj OB_BOOK_GETGEM;
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Flame;

  void SetUI_Img() override;
  /// The get-gem button: registers item `numb` through the lobby's handler of the kind.
  void togetgem_book(int numb);
  /// The item kind the cell shows.
  virtual int kind() const = 0;

 protected:
  /// The lobby's registration of the kind.
  virtual void register_item(int numb) const = 0;
  /// The icon's sprite name for item `numb`.
  virtual std::string icon(int numb) const = 0;
};

class Lobby_Pet_Book : public KindBookCell {
 public:
  int kind() const override;

 protected:
  std::string icon(int numb) const override;
  void register_item(int numb) const override;
};

class Lobby_Skin_Book : public KindBookCell {
 public:
  int kind() const override;

 protected:
  std::string icon(int numb) const override;
  void register_item(int numb) const override;
};

class Lobby_Wp_Book : public KindBookCell {
 public:
  int kind() const override;

 protected:
  std::string icon(int numb) const override;
  void register_item(int numb) const override;
};

class Lobby_eq13_Book : public KindBookCell {
 public:
  int kind() const override;

 protected:
  std::string icon(int numb) const override;
  void register_item(int numb) const override;
};

}  // namespace rvd
