#pragma once
// The base of everything in the display tree.
//
// Objects are owned by std::shared_ptr (make them with std::make_shared); a container owns its
// children, and a child knows its parent by a plain back pointer. The tree is plain C++ and needs no
// window: build it, inspect it, read bounds and send events in any test.
//
// Coordinates: x, y, scaleX, scaleY and rotation (degrees, clockwise) place an object in its parent.
// The local matrix is translate(x, y) * rotate * shear * scale; setMatrix takes any affine matrix
// (the shear only comes from there).
//
// Drawing hooks for subclasses (Shape, Bitmap, TextField, ...):
//   contentBounds()  the object's own drawn extent in local coordinates (children not included);
//   drawContent()    draws that content with Cairo in local coordinates; the renderer rasterises it
//                    once per scale and reuses the raster until invalidateContent() is called;
//   hitTestContent() whether a local point hits the own content; the default reads the drawn
//                    pixels' alpha, a text field may answer by its box instead.
// Every change that affects the picture bumps a revision up the parent chain, so the renderer can
// tell that nothing changed and draw nothing.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Event.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;

namespace platform::render {
class ObjectCache;
}

namespace platform::display {

class Art;
class BitmapData;
class DisplayObjectContainer;

// What the renderer tells drawContent: device pixels per local unit along each axis.
struct RenderContext {
    double scaleX = 1;
    double scaleY = 1;
};

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The container holding this object, or none (a button's looks have none; see owner()).
    DisplayObjectContainer* parent() const { return parent_; }
    // The object this one is drawn inside: its parent, or the button whose look it is.
    DisplayObject* owner() const { return owner_; }
    // The topmost object of the owner chain (the stage when on stage).
    const DisplayObject* root() const;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    double rotation() const { return rotation_; }
    void setRotation(double degrees);  // kept within -180..180
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    // Local to the root of the owner chain.
    Matrix concatenatedMatrix() const;
    // Local content coordinates to the parent's: the matrix, shifted by the scroll rectangle.
    Matrix innerMatrix() const;

    double alpha() const { return alpha_; }
    void setAlpha(double v);  // clamped to 0..1
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);

    // The mask limits this object to where the mask's drawn pixels are; the mask itself is not drawn.
    // It keeps its own place (usually a sibling in the tree) and is read in its own coordinates.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return maskOf_ != nullptr; }

    // Shows only this rectangle of the local content, scrolled so its corner sits at (0, 0).
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> rect);

    // Whether the object itself can be the target of mouse events (children are not affected).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Containers, buttons and text fields can receive mouse events; shapes and bitmaps pass them to
    // their parent.
    virtual bool isInteractive() const { return false; }
    // Whether the pointer shows a hand over this object.
    virtual bool showsHandCursor() const { return false; }

    // Bounds of the whole subtree (invisible children included, filters not) in the coordinates of
    // targetSpace: this object itself, any ancestor, or any other object; none means the root's.
    Rect getBounds(const DisplayObject* targetSpace) const;
    // Size in the parent's coordinates; setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // Between local coordinates and the root's (the stage's layout coordinates when on stage).
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The symbol class this object was made from ("GfxSquareMall"), empty for objects made in code.
    const std::string& symbolClass() const { return symbolClass_; }
    void setSymbolClass(std::string name) { symbolClass_ = std::move(name); }

    // The stage this object is shown on, or none.
    DisplayObjectContainer* stage() const;
    bool onStage() const { return stage() != nullptr; }

    // Changes whenever anything that affects how this subtree draws changes (placement included).
    std::uint64_t revision() const { return std::max(treeRevision_, placementRevision_); }
    // Changes only when this subtree's inside changes (not when the object merely moves).
    std::uint64_t treeRevision() const { return treeRevision_; }
    // Changes when the own drawn content changes.
    std::uint64_t contentRevision() const { return contentRevision_; }

    // The objects drawn inside this one, bottom first: a container's children, a button's look.
    virtual std::size_t numDisplayChildren() const { return 0; }
    virtual DisplayObject* displayChildAt(std::size_t) const { return nullptr; }

    // Drawing hooks (see the top of this file).
    virtual Rect contentBounds() const { return {}; }
    virtual void drawContent(cairo_t* cr, const RenderContext& ctx) const;
    virtual bool hitTestContent(double localX, double localY) const;
    // Content shared between instances (symbol art); its rasters are shared too.
    virtual const Art* sharedArt() const { return nullptr; }
    // Content that already is pixels (a bitmap); drawn as it is, never rasterised again.
    virtual const BitmapData* rasterContent() const { return nullptr; }

    // Renderer-owned state (rasters, layers, cached bounds); not for game code.
    render::ObjectCache& renderCache() const;

  protected:
    // The own drawn content changed: its rasters are made again.
    void invalidateContent();
    // Something inside the subtree changed (children, looks).
    void invalidateTree();
    // Only this object's placement or look in its parent changed.
    void invalidatePlacement();

    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> lifeline() const override;

    // The stage marks its own root object.
    void markAsStage() { isStage_ = true; }

    // Owner bookkeeping for containers and buttons.
    void attachTo(DisplayObject* owner, DisplayObjectContainer* parent);
    void detach();

    // Sends addedToStage / removedFromStage to this object and everything inside it.
    void dispatchStageEvent(const char* type);

  private:
    friend class DisplayObjectContainer;
    friend class SimpleButton;
    friend class Graphics;

    void bumpChain(bool includeSelf);
    Rect subtreeBounds(const Matrix& toTarget) const;

    std::string name_;
    std::string symbolClass_;
    DisplayObject* owner_ = nullptr;
    DisplayObjectContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, shear_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool isStage_ = false;
    ColorTransform colorTransform_;
    std::vector<Filter> filters_;
    BlendMode blendMode_ = BlendMode::Normal;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskOf_ = nullptr;
    std::optional<Rect> scrollRect_;
    std::uint64_t treeRevision_ = 0;
    std::uint64_t placementRevision_ = 0;
    std::uint64_t contentRevision_ = 0;
    mutable std::unique_ptr<render::ObjectCache> renderCache_;
};

}  // namespace platform::display
