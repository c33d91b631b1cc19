/*
 * Parses SVG text with librsvg, measures its ink once, and keeps the handle so that draw can paint
 * it later in the same viewport the bounds were measured in.
 */
#include "platform/symbols/SvgArt.h"

#include <librsvg/rsvg.h>

namespace platform::symbols {
namespace {
// Runs from -8192 to 8192 on both axes, so the origin sits in the middle.
RsvgRectangle canvas() {
    return {-SvgArt::kCanvas, -SvgArt::kCanvas, 2 * SvgArt::kCanvas, 2 * SvgArt::kCanvas};
}
}  // namespace

std::shared_ptr<SvgArt> SvgArt::fromDocument(const std::string& svg, std::string* error) {
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                   static_cast<gsize>(svg.size()), &err);
    if (!handle) {
        if (error) *error = err ? err->message : "unreadable SVG";
        if (err) g_error_free(err);
        return nullptr;
    }
    RsvgRectangle viewport = canvas();
    RsvgRectangle ink{}, logical{};
    if (!rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &ink, &logical, &err)) {
        if (error) *error = err ? err->message : "could not measure SVG";
        if (err) g_error_free(err);
        g_object_unref(handle);
        return nullptr;
    }
    // Nothing to paint: `error` stays unset, which lets the caller tell this from a failure.
    if (ink.width <= 0 || ink.height <= 0) {
        g_object_unref(handle);
        return nullptr;
    }
    // The constructor is private, out of make_shared's reach; from here on the art owns the
    // handle's reference.
    auto art = std::shared_ptr<SvgArt>(new SvgArt());
    art->handle_ = handle;
    art->bounds_ = {ink.x, ink.y, ink.width, ink.height};
    return art;
}

SvgArt::~SvgArt() {
    if (handle_) g_object_unref(handle_);
}

void SvgArt::draw(cairo_t* cr) const {
    RsvgRectangle viewport = canvas();
    GError* err = nullptr;
    if (!rsvg_handle_render_document(handle_, cr, &viewport, &err)) {
        if (err) g_error_free(err);
    }
}

}  // namespace platform::symbols
