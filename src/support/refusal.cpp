#include "support/refusal.h"

#include <utility>

#include "support/names.h"

namespace korvelin {
namespace {

constexpr auto code_names = name_table(
    "unknown-operation", "no-deck", "invalid-params", "invalid-element", "slide-not-found", "element-not-found",
    "layout-not-found", "last-slide", "index-out-of-range", "fill-not-applicable", "line-not-applicable",
    "text-not-applicable", "link-not-applicable", "effects-not-applicable", "picture-not-applicable",
    "paragraph-not-modelled", "preset-not-found", "preset-not-implemented", "nothing-to-undo", "nothing-to-redo",
    "hidden-not-a-boolean", "size-not-positive", "font-size-out-of-range", "unknown-theme", "unknown-color-scheme",
    "unknown-font-scheme", "unknown-theme-variant", "unknown-background-style", "no-background-styles",
    "unknown-shape-style", "no-shape-styles", "unknown-transition", "unknown-transition-option", "unknown-sound",
    "unknown-animation-effect", "unknown-animation-trigger", "unknown-animation-direction", "animation-not-applicable",
    "animation-not-found", "comment-not-found", "section-not-found", "master-not-found", "placeholder-not-found",
    "placeholder-exists", "layout-in-use", "last-layout", "time-out-of-range", "media-not-found", "media-too-large",
    "picture-format-unknown", "media-format-unknown", "open-unreadable", "open-not-pptx", "open-too-large",
    "save-no-source", "save-too-large", "save-failed", "stale-revision", "undo-conflict",
    "wasm-memory-envelope-exceeded", "no-macros", "macro-not-found", "macro-not-granted", "macro-failed",
    "invalid-request", "operation-not-implemented");
static_assert(code_names.size() == std::to_underlying(Code::operation_not_implemented) + 1);

}  // namespace

std::span<const std::string_view> refusal_codes() { return code_names; }

std::string_view name_of(Code code) { return code_names[std::to_underlying(code)]; }

}  // namespace korvelin
