#pragma once
// RenderView: a read-only walk over what a renderer draws, taken after a step, so drawing never
// changes game state. Pointers are valid until the next step.
//   cameras   every enabled Camera on an active object, creation order
//   sprites   every enabled SpriteRenderer with a sprite on an active object, in draw order:
//             sorting order, then farther first (larger world z), then creation id
//   widgets   every enabled ui::Widget on an active object under a UiRoot, in draw order: depth,
//             then creation id (the renderer casts to Label, Sprite, Texture ... for the details)
//   gui       the debug GUI draws of the last pass, drawn last
//   audio     every AudioSource on an active object, and the audio log

#include <cstdint>
#include <vector>

#include "engine/audio/AudioLog.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Math.hpp"
#include "engine/io/DebugGui.hpp"
#include "engine/ui/Widget.hpp"
#include "engine/view/Camera.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace eng {

class Component;
struct DeviceInfo;

class RenderView {
 public:
  struct CameraItem {
    const Camera* camera;
    Vec3 position;
    float ortho_size;
    Color clear;
    bool is_main, is_ui;
  };
  struct SpriteItem {
    const SpriteRenderer* renderer;
    Vec3 position;      ///< world
    float z_deg;        ///< rotation about the view axis
    Vec3 scale;         ///< world scale; negative x mirrors, 0 hides
    int sorting_order;
    std::uint64_t id;   ///< creation id of the renderer
  };
  enum class WidgetKind { Label, Sprite, Texture, ProgressBar, InputField, Joystick, Other };
  struct WidgetItem {
    const ui::Widget* widget;
    WidgetKind kind;
    Vec3 position;     ///< world position in UI units
    Vec3 scale;        ///< world scale
    int depth;
    std::uint64_t id;  ///< creation id of the widget
  };

  RenderView(const std::vector<Component*>& components, const DeviceInfo& device, const DebugGui& gui,
             const AudioLog& audio, std::uint64_t frame);

  int screen_w() const { return screen_w_; }
  int screen_h() const { return screen_h_; }
  /// The frame this view was taken after.
  std::uint64_t frame() const { return frame_; }
  const std::vector<CameraItem>& cameras() const { return cameras_; }
  const std::vector<SpriteItem>& sprites() const { return sprites_; }
  const std::vector<WidgetItem>& widgets() const { return widgets_; }
  const std::vector<DebugGui::Draw>& gui() const { return gui_->draws(); }
  const std::vector<const AudioSource*>& audio_sources() const { return sources_; }
  /// The audio log; entries stamped with frame() are this frame's new sounds.
  const AudioLog& audio() const { return *audio_; }

 private:
  int screen_w_, screen_h_;
  std::uint64_t frame_;
  std::vector<CameraItem> cameras_;
  std::vector<SpriteItem> sprites_;
  std::vector<WidgetItem> widgets_;
  std::vector<const AudioSource*> sources_;
  const DebugGui* gui_;
  const AudioLog* audio_;
};

}  // namespace eng
