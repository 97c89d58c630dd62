/*
 * Checks the boundary between the interpreter and its host: which requests reach the host, in what
 * order and form, and what happens when it refuses, lacks an operation or is absent. LoggingHost
 * answers from a map keyed by the written path and records each request, so tests can compare both
 * the program's output and the log. Local overrides add the optional operations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "project.h"

namespace korvelin::vba {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// With evaluates Deck.Slides(1) once, and its members then go to object 7 directly. The last line
// assigns without Set, so the object answer would have to yield a plain value, and the run ends
// with error 438.
TEST(Host, IsAskedForWhatTheProgramDoesNotDefine) {
  LoggingHost host;
  host.answers = {{"Deck.Slides(1)", Variant::host_object(7)},
                  {"<object 7>.Name", Variant::string("first")},
                  {"<object 7>.Move(1)(To:=2)", Variant()},
                  {"Answer", Variant::integer(42)}};
  EXPECT_EQ(Project{.host = &host}.run(R"(With Deck.Slides(1)
  Debug.Print .Name, Answer: .Move 1, To:=2: .Tags("a") = 3: Set .Owner = Nothing
End With
x = Deck.Slides(1))"),
            "first 42|error 438: Object doesn't support this property or method");
  EXPECT_THAT(host.log, ElementsAre("object Deck.Slides(1)", "get <object 7>.Name", "object Answer",
                                    "get <object 7>.Move(1)(To:=2)", "let <object 7>.Tags(\"a\") = 3",
                                    "set <object 7>.Owner = Nothing", "get Deck.Slides(1)"));
}

TEST(Host, ServesItsOptionalOperations) {
  struct : LoggingHost {
    // The flags mark which arguments are variables. Values return by position: the first 9 goes to
    // a, the second belongs to the literal 0 and is dropped, and b has no entry and keeps 2.
    HostAnswer<ByRefAnswer> get_property_byref(PathView, const std::vector<bool>& by_reference) override {
      EXPECT_THAT(by_reference, ElementsAre(true, false, true));
      return ByRefAnswer{{}, {Variant::integer(9), Variant::integer(9)}};
    }
    // Arguments lengthen the path, so Deck.Slides is enumerated while Deck.Slides(2) gets nullopt,
    // which the program sees as pending.
    HostAnswer<std::optional<std::vector<Variant>>> enumerate(PathView path) override {
      if (path.size() > 2) return std::nullopt;
      return std::vector{Variant::host_object(1)};
    }
    std::optional<std::string> type_name(const Variant&) override { return "Slide"; }
    std::optional<std::string> error_source(const VbaError&, const ErrorSite& site) override {
      return std::string(site.procedure);
    }
    // The procedure name arrives already resolved, "main" as Module1.Main. An unknown name or a
    // missing time fails before this is called.
    HostAnswer<void> on_time(const OnTimeRequest& request) override {
      debug_print(request.procedure + (request.schedule ? " on" : " off"));
      return {};
    }
    // A failure returned here becomes a VBA error at the call, so Sheet.Go stops with error 70
    // because Sheet is a document module.
    HostAnswer<void> check_module_entry(std::string_view, bool is_document) override {
      return is_document ? fail(VbaError{70, "denied"}) : HostAnswer<void>{};
    }
  } host;
  Project{.modules = {{"Sheet", "Sub Go()\nEnd Sub", ModuleKind::document}}, .host = &host}.expect({
      {"a = 1: b = 2: Deck.Measure a, 0, b: Debug.Print a, b", "9 2"},
      {"For Each s In Deck.Slides: Debug.Print TypeName(s): Next", "Slide"},
      {"For Each s In Deck.Slides(2): Next", "pending enumeration of Deck.Slides(2)"},
      {"On Error Resume Next: x = 1 / 0: Debug.Print Err.Source", "Main"},
      {"Application.OnTime 1, \"main\", Schedule:=False", "Module1.Main off"},
      {"Application.OnTime 1, \"Tick\"",
       "error 1004: Application.OnTime cannot find a procedure named 'Tick' in this project"},
      {"Application.OnTime Procedure:=\"Main\"", "error 450: Wrong number of arguments or invalid property assignment"},
      {"Sheet.Go", "error 70: denied"},
  });
}

// A denial ends the run even under On Error Resume Next, and the empty log shows that it is
// decided before the host is contacted.
TEST(Host, IsNeverAskedWithoutTheGrantAndNoHandlerTrapsTheDenial) {
  LoggingHost host;
  Project project{.host = &host};
  project.settings.check_builtin_objects = true;
  for (const std::string body : {"Shell \"calc\"", "Kill \"/etc/passwd\"", "Set x = CreateObject(\"WScript.Shell\")",
                                 "Set x = New FileSystemObject", "Open \"/etc/passwd\" For Output As #1",
                                 "Set x = CreateObject(\"VBScript.RegExp\")"}) {
    EXPECT_THAT(project.run("On Error Resume Next\n" + body), StartsWith("capability-denied: ")) << body;
  }
  EXPECT_THAT(host.log, IsEmpty());
}

TEST(Host, WritesTheFilesOfAMacro) {
  struct : LoggingHost {
    // Logs the member name and its arguments. The shorter path that creates the file system object
    // has no member, so its argument stands alone.
    HostAnswer<Variant> get_property(PathView path) override {
      log.push_back(path.size() < 3 ? "" : path[1].name + ':');
      for (const auto& argument : path.back().arguments) log.back() += argument.to_text({})->utf8();
      return Variant::host_object(1);
    }
  } host;
  Project project{.host = &host};
  // FreeFile returns 2 because 1 is already open. After "5 " the line is at column 2, so the comma
  // pads "a" to column 14, where Null begins. Print #2 with nothing to write still ends the line,
  // and printing to the closed #1 raises error 52 without another write.
  EXPECT_EQ(project.run(R"(Open "a.txt" For Output As #1: Open "b.txt" For Append As FreeFile
Print #1, 5;: Print #1, "a", Null; 0.5: Print #2,
Close #1, #2: Print #1, "late")"),
            "error 52: Application-defined or object-defined error");
  EXPECT_THAT(host.log, ElementsAre("Scripting.FileSystemObject", "CreateTextFile:a.txt", "Scripting.FileSystemObject",
                                    "OpenTextFile:b.txt8", "Write:5 ", "Write:a           Null0.5 \r\n", "Write:\r\n",
                                    "Close:", "Close:"));
}

// BeforeSave sets Cancel by reference; when it is True, the host is not asked to save and
// AfterSave receives False.
TEST(Host, IsNotAskedToSaveWhenTheWorkbookCancels) {
  LoggingHost host;
  Project project{.declarations = "Public Refuse",
                  .modules = {{"ThisWorkbook", R"(Sub Workbook_BeforeSave(ByVal asNew As Boolean, Cancel As Boolean)
  Cancel = Refuse
End Sub
Sub Workbook_AfterSave(ByVal success As Boolean)
  Debug.Print success
End Sub)",
                               ModuleKind::document}},
                  .host = &host};
  host.answers["Application.EnableEvents"] = Variant::boolean(true);
  EXPECT_EQ(project.run("Refuse = True: ThisWorkbook.Save"), "False");
  // Refuse starts empty again in this run, so the save goes on to the host, which has no answer
  // for it and gives error 438.
  EXPECT_EQ(project.run("ThisWorkbook.Save"), "error 438: unknown ThisWorkbook.Save");
  // With events off BeforeSave is not run, so Refuse = True no longer holds the save back.
  host.answers["Application.EnableEvents"] = Variant::boolean(false);
  EXPECT_EQ(project.run("Refuse = True: ThisWorkbook.Save"), "error 438: unknown ThisWorkbook.Save");
}

TEST(Host, ARunWithoutOneStopsWhereItIsNeeded) {
  const ModuleSource source{
      "M", "Function Twice(n As Long)\nTwice = n * 2\nEnd Function\nSub Ask()\nx = Deck.Slides(3).Name\nEnd Sub"};
  const Program program(compile_project({&source, 1}), {});
  // std::get throws if the run did not fail, so an unexpected success cannot pass unnoticed.
  const auto failure_of = [&](MacroCall call) {
    return describe_run_failure(std::get<RunFailure>(run_macro(program, call, {}, nullptr).outcome));
  };
  // Module and procedure names ignore case, and the string "4" is converted for the Long
  // parameter, giving 4 * 2 = 8 as a Long. No host is needed for this.
  EXPECT_EQ(std::get<Completed>(run_macro(program, {"m", "TWICE", {Variant::string("4")}}, {}, nullptr).outcome).value,
            Variant::long_integer(8));
  EXPECT_EQ(failure_of({"M", "Ask"}), "host-op-pending-excel-host: Deck.Slides(1).Name");
  EXPECT_EQ(failure_of({"M", "Other"}), "unknown-procedure: Other");
  EXPECT_EQ(failure_of({"N", "Ask"}), "unknown-procedure: N.Ask");
}

}  // namespace
}  // namespace korvelin::vba
