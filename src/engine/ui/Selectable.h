#pragma once
// Base of the controls a player can press and navigate to (buttons, toggles,
// sliders, input fields). It tracks the control's state (normal,
// highlighted, pressed, selected, disabled) and tints its target graphic
// with the state's colour times the colour multiplier, fading over
// fadeDuration of unscaled time.
//
// The tint multiplies the graphic's own colour. The control remembers that
// colour and the one it last set; when it finds another colour on the
// graphic, somebody else (a theme) changed it, and that becomes the new base.
// Disabling the control puts the base colour back.
#include <span>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Selectable;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::fromBytes(245, 245, 245);
    Color pressedColor = Color::fromBytes(200, 200, 200);
    Color selectedColor = Color::fromBytes(245, 245, 245);
    Color disabledColor = Color::fromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static void describe(Schema<ColorBlock>& s);
};

struct Navigation {
    // Automatic: the nearest selectable in the move's direction (by rect
    // centres); explicit: the authored neighbours; none: moves stay.
    enum class Mode { None, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static void describe(Schema<Navigation>& s);
};

template <>
struct EnumNames<Navigation::Mode> {
    static constexpr std::array<std::pair<std::string_view, Navigation::Mode>, 3> values{
        {{"none", Navigation::Mode::None}, {"automatic", Navigation::Mode::Automatic},
         {"explicit", Navigation::Mode::Explicit}}};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and no canvas group above forbids it.
    bool isInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* graphic);
    Transition transition() const { return transition_; }
    void setTransition(Transition transition) { transition_ = transition; }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors) { colors_ = colors; }
    const Navigation& navigation() const { return navigation_; }
    void setNavigation(const Navigation& navigation) { navigation_ = navigation; }
    SelectionState currentSelectionState() const;

    // Makes this the event system's selected object.
    void select();
    // The neighbour a move in `direction` (y up) goes to, or none.
    Selectable* findSelectable(Vec2 direction) const;
    Selectable* findSelectableOnLeft() const;
    Selectable* findSelectableOnRight() const;
    Selectable* findSelectableOnUp() const;
    Selectable* findSelectableOnDown() const;
    static std::span<Selectable* const> allSelectables();

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onSelect(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;
    void onMove(AxisEventData& data) override;

    static void describe(Schema<Selectable>& s);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    bool isPressed() const { return pointerDown_ && pointerInside_; }

private:
    Color stateColor(SelectionState state) const;
    void applyTint(bool instant);
    Color baseColor();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Navigation navigation_;

    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
    // Tint bookkeeping (see the file comment).
    Ref<Graphic> tinted_;
    Color base_ = Color::white();
    Color applied_ = Color::white();
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeElapsed_ = 0;
    bool tinting_ = false;
};

template <>
struct EnumNames<Selectable::Transition> {
    static constexpr std::array<std::pair<std::string_view, Selectable::Transition>, 2> values{
        {{"none", Selectable::Transition::None}, {"colorTint", Selectable::Transition::ColorTint}}};
};

// Component-wise product.
constexpr Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
