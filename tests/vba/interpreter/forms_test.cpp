/*
 * Runs a form module through loading, control access, Show and unloading, and checks the printed
 * trace. UserForm_Initialize prints "init" and UserForm_Terminate prints "end", so the output
 * shows when an instance is created and dropped. Control tests add a layout through the project
 * settings, and Show takes its control values and the handler to run from the host.
 */
#include <gtest/gtest.h>

#include "project.h"

namespace korvelin::vba {
namespace {

// Ok_Click reaches controls both by bare name and through Me. Free belongs to no layout in these
// tests, so its value has to come from the host's answers.
constexpr ModuleSource form{"Dialog", R"(
Public Clicks As Long
Private Sub UserForm_Initialize()
  Debug.Print "init"
End Sub
Private Sub UserForm_Terminate()
  Debug.Print "end"
End Sub
Sub Ok_Click()
  Me.Clicks = Clicks + 1
  Debug.Print Box.Text, Me.Tick.Value, Free
  Unload Me
End Sub
Function Retitled()
  Me.Caption = "x": Retitled = Me.Caption
End Function)",
                            ModuleKind::form};

// Unloading a form that is not loaded prints nothing, and a second Load does not initialise again.
// After a real unload the next use starts a fresh instance with Clicks 0 and an empty Tag. New
// gives an instance with its own state: f.Clicks is 1 while Dialog.Clicks remains 0.
TEST(Forms, LoadOnceAndForgetEverythingOnUnload) {
  // The project's own Load takes over for an ordinary value such as 5, while Load Dialog still
  // loads the form.
  Project{.declarations = "Sub Load(n)\nDebug.Print n\nEnd Sub", .modules = {form}}.expect({
      {"Unload Dialog: Load Dialog: Load Dialog: Dialog.Clicks = 2: Dialog.Tag = \"t\": Debug.Print Dialog.Tag\n"
       "Unload Dialog: Debug.Print Dialog.Clicks, Len(Dialog.Tag)",
       "init|t|end|init|0 0"},
      {"Debug.Print Dialog.Font.Size, Dialog.Font.Name, Dialog.Name, Dialog.Visible", "init|8.25 Tahoma Dialog False"},
      {"Set f = New Dialog: f.Clicks = 1: Debug.Print f.Retitled, Dialog.Clicks: Unload f", "init|x 0|end"},
      {"n = 5: Load n", "5"},
      {"x = Dialog.Caption", "init|pending form-property-from-layout-not-read: Dialog.Caption"},
      {"Dialog.Hide = 1", "init|pending form-property-write: Dialog.Hide"},
      {"Dialog.Show", "init|interaction-pending: Dialog.Show asked \"\" and no host was bound to answer it"},
  });
}

Project with_controls() {
  Project project{.modules = {form}};
  const FormLayout layout{
      .controls = {{.name = "Group", .type = ControlType::frame},
                   {.name = "Box", .type = ControlType::text_box, .text = "start", .parent = "Group"},
                   {.name = "Tick", .type = ControlType::check_box},
                   {.name = "Items", .type = ControlType::list_box},
                   {.name = "Title", .type = ControlType::label, .caption = "Hello"}}};
  // The key "dialog" finds the module Dialog despite its case. The order of the names sets the
  // zero-based index, so Controls(2) is Tick and Controls(5) is out of range.
  project.settings.forms = {{"dialog", {"Group", "Box", "Tick", "Items", "Title"}, layout}};
  return project;
}

TEST(Forms, ControlsKeepTheirState) {
  with_controls().expect({
      {"With Dialog.Box: Debug.Print .Text: .Value = 5: .Move 1, 2, 3, 4: Debug.Print .Text & .Width, .Font.Size: End "
       "With\n"
       "Debug.Print Dialog.Title & \"\"",
       "init|start|53 8.25|Hello"},
      {R"(With Dialog.Items: .AddItem "a": .AddItem "b", 0: .ListIndex = 1: Debug.Print .Text, .List(0), .ListCount
.Text = "zz": .RemoveItem 0: Debug.Print .ListIndex, .List(0): .Clear: x = .List(0): End With)",
       "init|a b 2|-1 a|error 381: Invalid property array index"},
      {"Debug.Print Dialog.Controls.Count, Dialog.Controls(2).Name, Dialog.Controls(\"box\").Name\n"
       "For Each c In Dialog.Group.Controls: Debug.Print c.Name: Next",
       "init|5 Tick Box|Box"},
      {"Dialog.Items.ListIndex = -1", "init|error 380: Invalid property value"},
      {"x = Dialog.Controls(5).Name", "error -2147024809: Invalid argument."},
      {"Dialog.Tick.Value = \"yes\"", "init|pending form-control-checkbox-value-from: \"yes\""},
      {"Dialog.Box.Move 1, 2, 3", "init|pending form-control-move-without-all-four: Dialog.Box"},
      {"x = Dialog.Box.Left", "init|pending form-control-property-not-set: Dialog.box.left"},
      {"x = Dialog.Tick", "pending form-control-default-member: Tick"},
  });
}

TEST(Forms, ShowTakesTheHostsAnswers) {
  struct : LoggingHost {
    HostAnswer<std::optional<FormAnswers>> form_controls(std::string_view) override { return given; }
    FormAnswers given{
        {{"box", Variant::integer(7)}, {"Tick", Variant::string(" TRUE ")}, {"Free", Variant::integer(1)}}, "ok_click"};
  } host;
  auto project = with_controls();
  project.host = &host;
  // Control answers are applied first, with names matched in any case and " TRUE " read as True;
  // then ok_click runs and unloads the form.
  EXPECT_EQ(project.run("Dialog.Show"), "init|7 True 1|end");
  host.given.handler = "Gone";
  EXPECT_EQ(project.run("Dialog.Show"), "init|pending form-handler-not-found: Dialog.Gone");
  // Index 1 is Tick. The handler is still "Gone", yet the checkbox is what gets reported, because
  // values are checked before the handler is looked up.
  host.given.controls[1].value = Variant::string("maybe");
  EXPECT_EQ(project.run("Dialog.Show"), "init|pending form-control-checkbox-answer: Dialog.Tick=maybe");
}

}  // namespace
}  // namespace korvelin::vba
