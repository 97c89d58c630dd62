/*
 * Checks how a run's access to files, network and objects is decided. The first half asks
 * check_capability whether a grant covers a target and reads the audit it fills. The second half
 * turns a call's object path and arguments into the capability requests that such a check would
 * judge.
 */
#include <gtest/gtest.h>

#include "support/text.h"
#include "vba/runtime/sandbox/host_calls.h"

namespace korvelin::vba {
namespace {

using enum Capability;

TEST(Capabilities, AGrantCoversOnlyWhatItNames) {
  // A grant under `/data/` covers deletion as well as writing, but only below that folder: `/data`
  // and `/database` are refused, and case counts in paths. Dots inside a name, as in `a..b`, are
  // fine, while `..` as a whole step is refused. Network and object names ignore case.
  const struct {
    Grant grant;
    Capability capability;
    std::vector<std::string> allowed;
    std::vector<std::string> refused;
  } cases[] = {
      {{}, file_write, {"out/a.txt", "a..b"}, {"", "/x", "C:x", "a\\b", "a/../b", "ftp://x", "<unreadable>"}},
      {{}, file_delete, {}, {"a"}},
      {{GrantKind::file_write_under, "/data/"},
       file_delete,
       {"/data/x/y"},
       {"/data", "/database", "/data\\..\\x", "/DATA/a"}},
      {{GrantKind::file_read_under, "/"}, file_read, {}, {"/a"}},
      {{GrantKind::file_read_of, "/a/b"}, file_read, {"/a/b"}, {"/A/b", "/a/b/c"}},
      {{GrantKind::network_to, "https://A/"}, network, {"HTTPS://a/x"}, {"https://a"}},
      {{GrantKind::external_object_of, "A.B"}, external_object, {"a.b"}, {"A.B.1"}},
      {{GrantKind::process_spawn_of, "sh"}, network, {}, {"sh"}},
  };
  for (const auto& [grant, capability, allowed, refused] : cases) {
    CapabilityAudit audit;
    for (const auto& target : allowed)
      EXPECT_TRUE(check_capability({grant}, audit, {capability, target}, "")) << target;
    for (const auto& target : refused)
      EXPECT_FALSE(check_capability({grant}, audit, {capability, target}, "")) << target;
    // A refusal is recorded just like a permission, so the audit grows by one entry per check.
    EXPECT_EQ(audit.size(), allowed.size() + refused.size());
  }
}

TEST(Capabilities, TheAuditSaysWhy) {
  const std::vector<Grant> grants = {{GrantKind::staged_pdf_export}, {GrantKind::file_write_under, "C:\\out"}};
  CapabilityAudit audit;
  // The detail names the grant that let the request through. The first target lies under `C:\out`;
  // `/a` does not, and passes only through the staged export grant.
  EXPECT_TRUE(check_capability(grants, audit, {file_write, "C:\\out\\a"}, "Doc.ExportAsFixedFormat(1.5)"));
  EXPECT_TRUE(check_capability(grants, audit, {file_write, "/a"}, "Doc.ExportAsFixedFormat(1.5)"));
  EXPECT_EQ(audit[0].detail + audit[1].detail, R"(FileWriteUnder("C:\\out")StagedPdfExport)");
  // Same target and grants as before, but from Doc.SaveAs: the staged export grant depends on the
  // calling operation, so the request is now denied.
  EXPECT_EQ(describe_run_failure(*check_capability(grants, audit, {file_write, "/a"}, "Doc.SaveAs").error().failure()),
            "capability-denied: file-write of `/a` at Doc.SaveAs — file-write of `/a` is not covered by any grant of "
            "this run (2 grant(s))");
}

TEST(HostCalls, AreClassifiedByMemberAndArguments) {
  const auto text = [](std::string_view value) { return Variant::string(value); };
  const Variant one = Variant::integer(1);
  const struct {
    std::string_view members;
    PathStep arguments;
    std::string_view requests;
  } cases[] = {
      {"KILL", PathStep::call({one}), "file-delete <unreadable>;"},
      {"Kill", PathStep::call({}), ""},
      {"fso.MoveFile", PathStep::call({text("a"), text("b")}), "file-write b;file-delete a;"},
      {"fso.OpenTextFile", PathStep::call({text("a"), text("8")}), "file-read a;"},
      {"fso.OpenTextFile", PathStep::call({text("a"), one, Variant::boolean(true)}), "file-write a;"},
      {"fso.FileExists", PathStep::call({text(" ")}), ""},
      {"Workbooks.Add", PathStep::call({one}), ""},
      {"Workbooks.Open", PathStep::named_call({{"ReadOnly", one}, {"FileName", text("a")}}), "file-read a;"},
      {"Slides.Add", PathStep::call({text("a")}), ""},
      {"d.ExportAsFixedFormat", PathStep::call({text("a")}), "file-write <unreadable>;"},
      {"GetObject", PathStep::call({text("a"), text("C")}), "external-object C;file-read a;"},
      {"link.Follow", PathStep::call({text("a")}), "network <unreadable>;"},
  };
  for (const auto& [members, arguments, expected] : cases) {
    ObjectPath path;
    // The first name is the root and the later ones are members, so `fso.MoveFile` becomes root
    // fso, member MoveFile; the arguments go last.
    for (const auto name : split(members, '.'))
      path.push_back((path.empty() ? PathStep::root : PathStep::member)(std::string(name)));
    path.push_back(arguments);
    std::string requests;
    // The two classifiers cover different sides of a call, and their order fixes the expected
    // text: for MoveFile the write to b comes before the deletion of a.
    for (const auto& request : {classify_host_call(path), capability_request_of_path(path)}) {
      if (request) requests += concat({capability_name(request->capability), " ", request->target, ";"});
    }
    EXPECT_EQ(requests, expected) << render_object_path(path);
  }
}

}  // namespace
}  // namespace korvelin::vba
