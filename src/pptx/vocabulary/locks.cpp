/*
 * Keeps the names of the lock attributes in constant tables and finds the row for a kind of
 * drawing element. The rows and the returned spans view arrays that last as long as the program,
 * so callers may keep them.
 */
#include "pptx/vocabulary/locks.h"

#include "support/names.h"

namespace korvelin::pptx {
namespace {

// clang-format off
constexpr std::string_view all_locks[] = {
    "noGrp", "noUngrp", "noDrilldown", "noSelect", "noRot", "noChangeAspect", "noMove", "noResize", "noEditPoints",
    "noAdjustHandles", "noChangeArrowheads", "noChangeShapeType", "noTextEdit", "noCrop"};
// noCrop has to stay last: shape_locks is this list without its final entry, eight names of the
// nine.
constexpr std::string_view picture_locks[] = {
    "noGrp", "noRot", "noMove", "noResize", "noEditPoints", "noAdjustHandles", "noChangeArrowheads",
    "noChangeShapeType", "noCrop"};
// clang-format on
constexpr auto shape_locks = std::span(picture_locks).first(std::size(picture_locks) - 1);
constexpr std::string_view group_locks[] = {"noGrp", "noUngrp", "noRot", "noMove", "noResize"};
constexpr std::string_view frame_locks[] = {"noGrp", "noDrilldown", "noMove", "noResize"};

constexpr LockNames element_locks[] = {
    {"sp", "cNvSpPr", "spLocks", shape_locks},
    {"cxnSp", "cNvCxnSpPr", "cxnSpLocks", shape_locks},
    {"pic", "cNvPicPr", "picLocks", picture_locks},
    {"grpSp", "cNvGrpSpPr", "grpSpLocks", group_locks},
    {"graphicFrame", "cNvGraphicFramePr", "graphicFrameLocks", frame_locks},
};

}  // namespace

std::span<const std::string_view> known_lock_names() { return all_locks; }

// Compares the local name without a prefix, so "pic" finds a row and "p:pic" does not.
const LockNames* lock_names_for(std::string_view element) {
  return find_row(element_locks, &LockNames::element, element);
}

}  // namespace korvelin::pptx
