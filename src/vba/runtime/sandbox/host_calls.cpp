/*
 * Turns a call path into the capability requests it needs and has each one checked against the
 * run's grants. MemberCall reduces the path to its last named member, that member's owner and its
 * argument lists; the rule table then maps the member to a capability and to a function that picks
 * the target. Members that also consume a source yield a second request, worked out separately. No
 * target and an unreadable target are kept apart throughout, because a rule may let the first pass
 * without a request.
 */
#include "vba/runtime/sandbox/host_calls.h"

#include <algorithm>

#include "support/ascii.h"
#include "support/names.h"
#include "support/text.h"
#include "support/utf.h"

namespace korvelin::vba {
namespace {

using enum Capability;

// The text of an argument, `unreadable_target` when it is no String, and none when there is no such argument.
using Target = std::optional<std::string>;

Target target_of(const Variant& argument) {
  return argument.is_string() ? to_utf8(argument.as_string()) : std::string(unreadable_target);
}

// Text equal to the placeholder counts as unreadable too, wherever it came from.
bool is_readable_and_filled(const Target& target) { return target && !target->empty() && target != unreadable_target; }

bool is_name(const PathStep& step) { return step.kind == StepKind::root_name || step.kind == StepKind::member; }

bool is_argument_list(const PathStep& step) {
  return step.kind == StepKind::arguments || step.kind == StepKind::named_arguments;
}

// The last named member of a path, with the argument lists that follow it.
class MemberCall {
 public:
  // Searches from the end. In Workbooks.Open("a.xls") the member is Open, the owner is Workbooks
  // and the lists hold one step. A reverse iterator's base() is the step after the member, where
  // its argument lists begin. Without any name all fields stay empty and no rule matches. The
  // fields are views, so the path must outlive this object.
  explicit MemberCall(PathView path) {
    const auto member = std::find_if(path.rbegin(), path.rend(), is_name);
    if (member == path.rend()) return;
    name_ = member->name;
    const auto owner = std::find_if(member + 1, path.rend(), is_name);
    if (owner != path.rend()) owner_ = owner->name;
    lists_ = PathView(member.base(), std::find_if_not(member.base(), path.end(), is_argument_list));
  }

  bool is(std::string_view name) const { return equal_ignoring_ascii_case(name_, name); }
  bool belongs_to(std::string_view owner) const { return equal_ignoring_ascii_case(owner_, owner); }

  const Variant* positional(std::size_t index) const {
    const PathStep* list = find_row(lists_, &PathStep::kind, StepKind::arguments);
    return list && index < list->arguments.size() ? &list->arguments[index] : nullptr;
  }

  // The first String among the arguments that can say what the call is about.
  Target target() const {
    // Names are lowercased before the lookup, so the entries here must be lower case.
    static constexpr auto target_names = name_table("url", "path", "class", "source", "address", "filename");
    std::vector<const Variant*> candidates;
    for (const PathStep& list : lists_) {
      if (!list.arguments.empty()) candidates.push_back(&list.arguments.front());
      for (const auto& [name, value] : list.named) {
        if (contains(target_names, ascii_lowercase(name))) candidates.push_back(&value);
      }
    }
    // No candidate at all gives none. Candidates without a String among them give the placeholder,
    // by way of the first one: (5, Filename:="a.txt") gives a.txt, while (5) alone gives the
    // placeholder.
    if (candidates.empty()) return std::nullopt;
    const auto text = std::ranges::find_if(candidates, &Variant::is_string);
    return target_of(text == candidates.end() ? *candidates.front() : **text);
  }

  // The second argument, by position or else by this name.
  Target second(std::string_view parameter = {}) const {
    if (const Variant* argument = positional(1)) return target_of(*argument);
    for (const PathStep& list : lists_) {
      for (const auto& [name, value] : list.named) {
        if (equal_ignoring_ascii_case(name, parameter)) return target_of(value);
      }
    }
    return std::nullopt;
  }

 private:
  std::string_view name_;
  std::string_view owner_;
  PathView lists_;
};

Target first(const MemberCall& call) { return call.target(); }
Target destination(const MemberCall& call) { return call.second(); }
Target file_name(const MemberCall& call) { return call.second("Filename"); }
Target procedure(const MemberCall& call) { return call.second("Procedure"); }
Target code_text(const MemberCall& call) { return call.second("String"); }
// Leaves the outcome to the rule: under `always` the request then carries the placeholder.
Target unknowable(const MemberCall&) { return std::nullopt; }

// Blank text asks about no file, so it counts as no target. An argument that is no String is not
// blank and still leads to a request.
Target first_unless_blank(const MemberCall& call) {
  const Target target = call.target();
  return target && trim(*target).empty() ? std::nullopt : target;
}

// Only filled text names a template file. A number or an empty text becomes no target, so that
// Workbooks.Add with either needs no capability.
Target template_name(const MemberCall& call) {
  const Target target = call.target();
  return is_readable_and_filled(target) ? target : std::nullopt;
}

// With a class given, the class is the target here and capability_request_of_path asks for the
// file. Without one, the first argument stands for the object.
Target class_or_first(const MemberCall& call) {
  const Target class_name = call.second();
  return is_readable_and_filled(class_name) ? class_name : call.target();
}

// What a call that names no target needs.
enum class Untargeted : bool { nothing, unreadable };

struct MemberRule {
  std::string_view member;
  Capability capability;
  Untargeted untargeted = Untargeted::nothing;
  Target (*target)(const MemberCall&) = first;
  std::string_view owner{};  // Empty for a member of any object.
};

// Makes a request even when the call names no target, so a bare Shell still needs process_spawn.
constexpr MemberRule always(std::string_view member, Capability capability,
                            Target (*target)(const MemberCall&) = first) {
  return {member, capability, Untargeted::unreadable, target};
}

// Makes no request when the call names no target.
constexpr MemberRule if_named(std::string_view member, Capability capability,
                              Target (*target)(const MemberCall&) = first) {
  return {member, capability, Untargeted::nothing, target};
}

// Narrows a rule to members reached through this owner, which is the nearest name before the
// member.
constexpr MemberRule of(std::string_view owner, MemberRule rule) {
  rule.owner = owner;
  return rule;
}

// Scanned from the top, and the first row that fits both member and owner decides. Rows that share
// a member, such as Add, need different owners, and a row without an owner would hide those below
// it. A member without a row gets no request from this table. Copy and move rows cover only the
// destination.
constexpr MemberRule member_rules[] = {
    if_named("DeleteFile", file_delete),
    if_named("DeleteFolder", file_delete),
    if_named("Kill", file_delete),
    if_named("RmDir", file_delete),

    if_named("CopyFile", file_write, destination),
    if_named("CopyFolder", file_write, destination),
    if_named("FileCopy", file_write, destination),
    if_named("MoveFile", file_write, destination),
    if_named("MoveFolder", file_write, destination),
    always("ExportAsFixedFormat", file_write, file_name),
    always("ProtectSharing", file_write),
    always("SaveAs", file_write),
    if_named("CreateFolder", file_write),
    if_named("CreateNewDocument", file_write),
    if_named("CreateTextFile", file_write),
    if_named("Export", file_write),
    if_named("MkDir", file_write),
    if_named("Publish", file_write),
    if_named("SaveAsXMLData", file_write),
    if_named("SaveChartTemplate", file_write),
    if_named("SaveCopyAs", file_write),
    if_named("SetAttr", file_write),

    if_named("FileExists", file_read, first_unless_blank),
    if_named("FolderExists", file_read, first_unless_blank),
    if_named("AddFromFile", file_read),
    if_named("AddOLEObject", file_read, file_name),
    if_named("AddPicture", file_read),
    if_named("AddPicture2", file_read),
    if_named("ApplyChartTemplate", file_read),
    if_named("ApplyTheme", file_read),
    if_named("GetFile", file_read),
    if_named("GetFolder", file_read),
    if_named("Import", file_read),
    if_named("LoadFromFile", file_read),
    if_named("MergeWorkbook", file_read),
    if_named("OpenText", file_read),
    if_named("OpenTextFile", file_read),
    if_named("OpenXML", file_read),
    if_named("SetBackgroundPicture", file_read),
    always("Refresh", file_read, unknowable),
    of("AddIns", if_named("Add", file_read)),
    of("Pictures", if_named("Insert", file_read)),
    of("RecentFiles", always("Open", file_read, unknowable)),
    of("Workbooks", if_named("Add", file_read, template_name)),
    of("Workbooks", if_named("Open", file_read)),
    of("XmlMaps", if_named("Add", file_read)),

    always("AddFromString", process_spawn),
    always("AltStartupPath", process_spawn),
    always("AppActivate", process_spawn),
    always("AutomationSecurity", process_spawn, unknowable),
    always("ExecuteExcel4Macro", process_spawn),
    always("InsertLines", process_spawn, code_text),
    always("Installed", process_spawn, unknowable),
    always("OnTime", process_spawn, procedure),
    always("ReplaceLine", process_spawn, code_text),
    always("Run", process_spawn),
    always("RunAutoMacros", process_spawn, unknowable),
    always("SendKeys", process_spawn),
    always("Shell", process_spawn),

    always("AddFromGuid", external_object),
    always("CreateObject", external_object),
    always("DDEExecute", external_object),
    always("DDEInitiate", external_object),
    always("DDEPoke", external_object),
    always("GetObject", external_object, class_or_first),
    always("RegisterXLL", external_object),

    always("Follow", network, unknowable),
    always("FollowHyperlink", network),
    always("RefreshAll", network),
    always("SharePointURL", network),
    always("WebService", network),
};

// An absent argument counts as the usual value.
bool is_number_other_than(const Variant* argument, double usual) {
  if (!argument) return false;
  if (argument->is_whole() || argument->is(VariantKind::boolean)) return argument->as_whole() != usual;
  return (argument->is(VariantKind::single) || argument->is(VariantKind::double_precision)) &&
         argument->as_real() != usual;
}

// Opening for reading is the usual mode, and the third argument says whether a missing file may be
// created. Mode 8 differs from 1, and a create flag of True differs from 0, so either makes the
// call a write.
bool opens_text_file_for_writing(const MemberCall& call) {
  constexpr double for_reading = 1;
  return call.is("OpenTextFile") &&
         (is_number_other_than(call.positional(1), for_reading) || is_number_other_than(call.positional(2), 0));
}

}  // namespace

std::optional<CapabilityRequest> classify_host_call(PathView path) {
  const MemberCall call(path);
  for (const MemberRule& rule : member_rules) {
    if (!call.is(rule.member) || (!rule.owner.empty() && !call.belongs_to(rule.owner))) continue;
    const Target target = rule.target(call);
    // The matching row has decided, so the search ends here instead of trying later rows.
    if (!target && rule.untargeted == Untargeted::nothing) break;
    // The table lists OpenTextFile as a read; its arguments can raise that to a write of the same
    // target.
    return CapabilityRequest{opens_text_file_for_writing(call) ? file_write : rule.capability,
                             target.value_or(std::string(unreadable_target))};
  }
  return std::nullopt;
}

std::optional<CapabilityRequest> capability_request_of_path(PathView path) {
  const MemberCall call(path);
  const bool moves = call.is("MoveFile") || call.is("MoveFolder");
  if (moves || call.is("CopyFile") || call.is("CopyFolder")) {
    // A call without any source candidate ends here with no second request.
    const std::string source = TRY_OPTIONAL(call.target());
    // Moving removes the source, so it needs file_delete where copying needs file_read. An empty
    // source becomes the placeholder instead of passing as a path.
    return CapabilityRequest{moves ? file_delete : file_read, source.empty() ? std::string(unreadable_target) : source};
  }
  // GetObject("a.xls", "X.Y") has already asked for class X.Y; this adds the read of a.xls.
  // Without a class, the first argument was itself the target of the first request.
  if (call.is("GetObject") && is_readable_and_filled(call.second()) && is_readable_and_filled(call.target())) {
    return CapabilityRequest{file_read, *call.target()};
  }
  return std::nullopt;
}

Fallible<void> check_host_call(const std::vector<Grant>& grants, CapabilityAudit& audit, PathView path) {
  // MoveFile "a.txt", "b.txt" asks to write b.txt, then to delete a.txt. If the write is refused,
  // the delete never reaches the audit.
  for (const auto& request : {classify_host_call(path), capability_request_of_path(path)}) {
    if (request) TRY(check_capability(grants, audit, *request, render_object_path(path)));
  }
  // Also reached when neither function made a request, in which case the audit is unchanged.
  return {};
}

}  // namespace korvelin::vba
