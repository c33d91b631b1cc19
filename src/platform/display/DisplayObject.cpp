/*
 * Places objects in the display tree, measures them and records what changed. Setters compare with
 * the current value first and, on a real change, stamp new revisions up the owner chain through
 * bumpChain(). Moves, alpha and colour count as placement, while filters, blend mode and masks
 * count as changes of the inside. Coordinates and bounds come from multiplying innerMatrix() along
 * that same chain. Owner and mask back pointers are plain, so attachTo(), detach(), setMask() and
 * the destructor must keep them in step.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Log.h"
#include "platform/display/SimpleButton.h"
#include "platform/render/HitTest.h"
#include "platform/render/ObjectCache.h"

namespace platform::display {
namespace {

// Shared by all objects and only counting up, so a later change always carries a larger number
// than an earlier one, whichever object it hit.
std::uint64_t revisionCounter = 0;

// Brings an angle into the range above -180 up to 180: 270 becomes -90, and -180 becomes 180.
// Infinite or NaN input gives 0.
double normaliseDegrees(double deg) {
    if (!std::isfinite(deg)) return 0;
    deg = std::fmod(deg, 360.0);
    if (deg > 180) deg -= 360;
    if (deg <= -180) deg += 360;
    return deg;
}

// Everything shown inside an object, a button's every look included, for stage events.
void collectSubtree(DisplayObject* obj, std::vector<std::shared_ptr<DisplayObject>>& out) {
    // An object no shared_ptr owns gives no pointer here and is left out, but its children are
    // still visited.
    if (auto self = obj->weak_from_this().lock()) out.push_back(self);
    if (auto* button = dynamic_cast<SimpleButton*>(obj)) {
        std::vector<DisplayObject*> looks;
        for (auto* look : {button->upState().get(), button->overState().get(), button->downState().get(),
                           button->hitTestState().get()}) {
            // One object may serve as several looks; listing it once keeps it from getting the
            // same event twice.
            if (look && std::find(looks.begin(), looks.end(), look) == looks.end()) looks.push_back(look);
        }
        for (auto* look : looks) collectSubtree(look, out);
        return;
    }
    for (std::size_t i = 0; i < obj->numDisplayChildren(); ++i) collectSubtree(obj->displayChildAt(i), out);
}

}  // namespace

DisplayObject::DisplayObject() {
    treeRevision_ = placementRevision_ = contentRevision_ = ++revisionCounter;
}

DisplayObject::~DisplayObject() {
    // A mask can outlive the object it masks, so its back pointer is cleared before it dangles.
    if (mask_ && mask_->maskOf_ == this) mask_->maskOf_ = nullptr;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->owner_) o = o->owner_;
    return o;
}

// Stamps one new number on all owners, and on the object itself if its inside changed. A mere move
// leaves its own treeRevision_ alone.
void DisplayObject::bumpChain(bool includeSelf) {
    std::uint64_t rev = ++revisionCounter;
    if (includeSelf) treeRevision_ = rev;
    for (DisplayObject* o = owner_; o; o = o->owner_) o->treeRevision_ = rev;
    // A mask draws into the object it masks.
    if (maskOf_) maskOf_->bumpChain(true);
}

void DisplayObject::invalidateContent() {
    // Takes the number bumpChain() is about to hand out, so it must come before that call: with
    // the counter at 41, content and tree both get 42.
    contentRevision_ = revisionCounter + 1;
    bumpChain(true);
}

void DisplayObject::invalidateTree() {
    bumpChain(true);
}

void DisplayObject::invalidatePlacement() {
    placementRevision_ = revisionCounter + 1;
    bumpChain(false);
}

void DisplayObject::setX(double v) {
    if (v == x_ || !std::isfinite(v)) return;
    x_ = v;
    invalidatePlacement();
}

void DisplayObject::setY(double v) {
    if (v == y_ || !std::isfinite(v)) return;
    y_ = v;
    invalidatePlacement();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double v) {
    if (v == scaleX_ || !std::isfinite(v)) return;
    scaleX_ = v;
    invalidatePlacement();
}

void DisplayObject::setScaleY(double v) {
    if (v == scaleY_ || !std::isfinite(v)) return;
    scaleY_ = v;
    invalidatePlacement();
}

void DisplayObject::setRotation(double degrees) {
    degrees = normaliseDegrees(degrees);
    if (degrees == rotation_) return;
    rotation_ = degrees;
    invalidatePlacement();
}

// The rightmost factor acts first: a point is scaled, sheared, rotated, then moved.
Matrix DisplayObject::matrix() const {
    Matrix m = Matrix::translation(x_, y_);
    if (rotation_ != 0) m = m * Matrix::rotationDegrees(rotation_);
    if (shear_ != 0) m = m * Matrix{1, 0, shear_, 1, 0, 0};
    return m * Matrix::scaling(scaleX_, scaleY_);
}

// Splits the matrix into the parts that matrix() multiplies together. The scale along x is never
// negative, so a mirror shows up in scaleY: a = -1, d = 1 becomes rotation 180 with scaleY -1,
// which draws the same.
void DisplayObject::setMatrix(const Matrix& m) {
    double sx = std::hypot(m.a, m.b);
    double rot = 0, sy = 0, shear = 0;
    // With the x axis collapsed there is no angle to read and nothing to divide by, so only the
    // length of the y axis is kept.
    if (sx < 1e-12) {
        sx = 0;
        sy = std::hypot(m.c, m.d);
    } else {
        rot = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
        double cPrime = (m.a * m.c + m.b * m.d) / sx;
        // The determinant over sx carries the sign. For a = 0, b = 2, c = -3, d = 0, sx is 2, the
        // rotation 90 and sy is 6 / 2 = 3.
        sy = (m.a * m.d - m.b * m.c) / sx;
        // matrix() applies the shear after the scale, which multiplies it by sy, so that factor is
        // divided out here.
        shear = std::abs(sy) > 1e-12 ? cPrime / sy : 0;
    }
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = normaliseDegrees(rot);
    shear_ = shear;
    invalidatePlacement();
}

Matrix DisplayObject::innerMatrix() const {
    Matrix m = matrix();
    if (scrollRect_) m = m * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = innerMatrix();
    // Each owner goes on the left, since its matrix acts after those of the objects inside it.
    for (const DisplayObject* o = owner_; o; o = o->owner_) m = o->innerMatrix() * m;
    return m;
}

void DisplayObject::setAlpha(double v) {
    if (!std::isfinite(v)) return;
    // Clamped before the comparison, so setting 2 on a fully opaque object changes no revision.
    v = std::clamp(v, 0.0, 1.0);
    if (v == alpha_) return;
    alpha_ = v;
    invalidatePlacement();
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    invalidatePlacement();
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (ct == colorTransform_) return;
    colorTransform_ = ct;
    invalidatePlacement();
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    if (filters == filters_) return;
    filters_ = std::move(filters);
    invalidateTree();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (mode == blendMode_) return;
    blendMode_ = mode;
    invalidateTree();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // Besides making no sense, a self-mask would send bumpChain() round for ever through maskOf_.
    if (mask.get() == this) {
        logError("an object cannot mask itself: " + name_);
        return;
    }
    if (mask == mask_) return;
    // Must come before mask_ is replaced, which may destroy the old mask.
    if (mask_ && mask_->maskOf_ == this) mask_->maskOf_ = nullptr;
    // A mask serves one object at a time, so it is taken from its previous one, which has to be
    // drawn again without it. The parameter keeps the mask alive meanwhile.
    if (mask && mask->maskOf_ && mask->maskOf_ != this) {
        DisplayObject* previous = mask->maskOf_;
        previous->mask_.reset();
        previous->invalidateTree();
    }
    mask_ = std::move(mask);
    if (mask_) mask_->maskOf_ = this;
    invalidateTree();
    // The mask stops being drawn in its own place, so its own owner chain must hear of it too.
    if (mask_) mask_->invalidateTree();
}

void DisplayObject::setScrollRect(std::optional<Rect> rect) {
    if (rect == scrollRect_) return;
    scrollRect_ = rect;
    // Both are needed: the rectangle clips the inside and also shifts it through innerMatrix().
    invalidateTree();
    invalidatePlacement();
}

Rect DisplayObject::subtreeBounds(const Matrix& toTarget) const {
    // The rectangle stands for the whole subtree, even where the content is smaller or reaches
    // beyond it.
    if (scrollRect_)
        return toTarget.transformRect(
            {scrollRect_->x, scrollRect_->y, scrollRect_->width, scrollRect_->height});
    Rect r = toTarget.transformRect(contentBounds());
    for (std::size_t i = 0; i < numDisplayChildren(); ++i) {
        const DisplayObject* child = displayChildAt(i);
        if (child) r = r.united(child->subtreeBounds(toTarget * child->innerMatrix()));
    }
    return r;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return subtreeBounds(Matrix{});
    Matrix toTarget = concatenatedMatrix();
    // Goes up to the root and back down: an object at x 50 in a parent at 100 starts at 150, and
    // at 50 again when measured in that parent.
    if (targetSpace) toTarget = targetSpace->concatenatedMatrix().inverted() * toTarget;
    return subtreeBounds(toTarget);
}

// Measures the upright box after rotation, so a 100 by 20 object turned by 90 degrees is 20 wide.
double DisplayObject::width() const {
    return subtreeBounds(innerMatrix()).width;
}
double DisplayObject::height() const {
    return subtreeBounds(innerMatrix()).height;
}

void DisplayObject::setWidth(double w) {
    // Divides the current scale out: 200 wide at scale 2 is 100 unscaled, so a width of 50 sets
    // scale 0.5. An object without extent keeps its scale.
    double unscaled = subtreeBounds(innerMatrix()).width / (scaleX_ == 0 ? 1 : std::abs(scaleX_));
    if (unscaled > 0 && std::isfinite(w)) setScaleX(w / unscaled);
}

void DisplayObject::setHeight(double h) {
    double unscaled = subtreeBounds(innerMatrix()).height / (scaleY_ == 0 ? 1 : std::abs(scaleY_));
    if (unscaled > 0 && std::isfinite(h)) setScaleY(h / unscaled);
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedMatrix().apply(local);
}
Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().apply(global);
}

DisplayObjectContainer* DisplayObject::stage() const {
    const DisplayObject* top = root();
    if (!top->isStage_) return nullptr;
    return dynamic_cast<DisplayObjectContainer*>(const_cast<DisplayObject*>(top));
}

void DisplayObject::drawContent(cairo_t*, const RenderContext&) const {}

bool DisplayObject::hitTestContent(double localX, double localY) const {
    return render::contentPixelHit(*this, localX, localY);
}

render::ObjectCache& DisplayObject::renderCache() const {
    // Made on first use, so an object whose cache is never asked for carries none.
    if (!renderCache_) renderCache_ = std::make_unique<render::ObjectCache>();
    return *renderCache_;
}

EventDispatcher* DisplayObject::bubbleParent() const {
    // The owner, not the parent: a button's look has no parent, yet its events must reach the
    // button.
    return owner_;
}

std::shared_ptr<const void> DisplayObject::lifeline() const {
    return weak_from_this().lock();
}

void DisplayObject::attachTo(DisplayObject* owner, DisplayObjectContainer* parent) {
    // The links are set first, so that the new owners get the revision.
    owner_ = owner;
    parent_ = parent;
    invalidatePlacement();
}

void DisplayObject::detach() {
    // The old owner chain learns of the change before the link is cut.
    invalidatePlacement();
    owner_ = nullptr;
    parent_ = nullptr;
}

void DisplayObject::dispatchStageEvent(const char* type) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    // Collected with strong references before anything is sent, so listeners may add, remove or
    // release objects without upsetting the loop.
    collectSubtree(this, all);
    for (auto& obj : all) {
        Event e(type);
        obj->dispatchEvent(e);
    }
}

}  // namespace platform::display
