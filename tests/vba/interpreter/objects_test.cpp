/*
 * Runs macros that use objects: instances of the project's own classes, interface views,
 * `CallByName`, and the built-in Collection, Dictionary and RegExp. Most tests start from
 * `with_classes`, which supplies a fresh project with the same class modules, so the expected
 * numbers rest on how those classes compute. Rows that end in an error pin the exact text, which
 * tells a VBA error from a construct that is reported as pending.
 */
#include <gtest/gtest.h>

#include "project.h"

namespace korvelin::vba {
namespace {

// Rate starts at 1 from the initializer, so `Item(i)` gives i until Rate is set, and the
// interface's Area, which is Item(2), gives 2. The attribute makes Item the default member, so
// c(2) calls it. Secret can be written but not read, and `Deposit` returns the instance itself so
// that calls can be chained.
constexpr ModuleSource account{"Account", R"(
Implements IShape
Public Total As Long, Owner As Account
Public Notes As New Collection
Private rate_
Private Sub Class_Initialize()
  rate_ = 1
End Sub
Property Let Rate(v)
  Me.rate_ = v
End Property
Property Get Rate()
  Rate = rate_
End Property
Property Let Secret(v)
End Property
Function Item(i)
Attribute Item.VB_UserMemId = 0
  Item = i * Rate
End Function
Function Deposit(amount) As Account
  Total = Total + amount
  Set Deposit = Me
End Function
Function IShape_Area()
  IShape_Area = Me.Item(2)
End Function)",
                               ModuleKind::class_module};

Project with_classes() {
  return {.declarations = "Function AreaOf(s As IShape)\nAreaOf = s.Area\nEnd Function",
          .modules = {account,
                      {"IShape", "Function Area()\nEnd Function", ModuleKind::class_module},
                      {"Faulty", "Sub Class_Initialize()\nErr.Raise 5\nEnd Sub", ModuleKind::class_module}}};
}

TEST(Objects, InstancesHaveFieldsPropertiesAndMethods) {
  // `Set b = a` shares one instance, so b.Total = "5" shows in a.Total, while c has its own state
  // and gives c(2) = 2 * 3 = 6. A variable declared `As New` is never seen empty: after `Set a =
  // Nothing` the next use creates another instance, whose Total is 0. The private `rate_` is
  // reported from outside just like a name that does not exist.
  with_classes().expect({
      {"Set a = New Account: Set b = a: Set c = New Account: b.Total = \"5\": c.Rate = 3\n"
       "Debug.Print a.Total, c.Total, a.Rate, c(2), a Is b, a Is c, TypeName(a)",
       "5 0 1 6 True False Account"},
      {"Dim a As New Account: Debug.Print a.Deposit(2).Deposit(amount:=3).Total: Set a = Nothing: Debug.Print a.Total",
       "5|0"},
      {"Dim a As New Account: Set a.Owner = New Account: a.Owner.Rate = 4: a.Notes.Add 7\n"
       "With a.Owner: Debug.Print .Rate, a.Notes(1): End With",
       "4 7"},
      {"Dim all(1) As Object: Set all(0) = New Account: all(0).Total = 2: Debug.Print all(0).Total: x = all(1).Total",
       "2|error 91: Object variable or With block variable not set"},
      {"Set a = New Account: x = a.NoSuch", "error 438: the class has no member named NoSuch: a.NoSuch"},
      {"Set a = New Account: x = a.rate_", "error 438: the class has no member named rate_: a.rate_"},
      {"Set a = New Account: x = a.Secret", "error 438: the class has no member named Secret: a.Secret"},
      {"Set s = New IShape: s(1) = 2", "pending class-instance-path:s(1)"},
      {"x = New IShape", "error 438: Object doesn't support this property or method"},
      {"Set x = New Faulty", "error 5: Invalid procedure call or argument"},
      {"Set x = New Module1", "pending new-class:Module1"},
  });
}

TEST(Objects, InterfacesAreViews) {
  // Through s only the members of IShape can be reached: s.Area runs IShape_Area, and s.Rate fails
  // although Account has a Rate. It is still the same instance, so `s Is a` holds. The reverse
  // store fails, because a plain IShape is not an Account. `TypeOf` gives False for Nothing but an
  // error for a number.
  with_classes().expect({
      {"Dim s As IShape, a As Account: Set s = New Account: Set a = s\n"
       "Debug.Print s.Area, a.Rate, AreaOf(a), s Is a, TypeOf a Is IShape, TypeOf a Is Collection, TypeOf Nothing Is "
       "Object",
       "2 1 2 True True False False"},
      {"Dim a As Account: Set a = New IShape", "error 13: Type mismatch"},
      {"Dim s As IShape: Set s = New Account: s.Rate",
       "error 438: Account реализует IShape, но члена IShape_Rate в нём нет: s.Rate"},
      {"x = TypeOf 5 Is Object", "error 424: Object required"},
  });
}

TEST(Objects, CallByName) {
  // The call type is rounded to a whole number, halves to even: 3.5 becomes 4, which is `VbLet`,
  // so Rate is set to 2 and Item(4) gives 8. A plain 3 is no single kind of call and is refused.
  // `VbLet` without a value is an error in the number of arguments.
  with_classes().expect({
      {R"(Set a = New Account: CallByName a, "Deposit", VbMethod, 10: CallByName a, "Rate", 3.5, 2
Debug.Print CallByName(a, "Total", VbGet), VBA.CallByName(a, "Item", 1, 4), CallByName(a.Notes, "Count", 2))",
       "10 8 0"},
      {R"(CallByName New Account, "No", 1)", "error 438: the class has no member named No:  callbyname объект.No"},
      {R"(CallByName New Account, "Rate", VbLet)",
       "error 450: Wrong number of arguments or invalid property assignment"},
      {R"(CallByName New Account, "Rate", 3)", "error 438: Object doesn't support this property or method"},
      {R"(CallByName Nothing, "X", 2)", "error 5: Invalid procedure call or argument"},
  });
}

TEST(Objects, Collection) {
  // `Before:=1` puts the array ahead of 5, and the fourth argument puts the account after item 2,
  // so the order is array, 5, account; c(1)(1) is then the array's second element. "3/0/" is the
  // message box as the host logs it: prompt, buttons and an empty title. Removing an item in each
  // pass does not disturb `For Each`, which still visits 1, 2 and 3.
  with_classes().expect({
      {R"(Dim c As New Collection: x = 5: c.Add (x), "k": c.Add Before:=1, Item:=Array(1, 2): c.Add New Account, , , 2
With c: Debug.Print c(2), .Item("k"), c!k, .Count, c(1)(1), c(3).Rate, c(3).Item(4): MsgBox .Count: End With)",
       "5 5 5 3 2 1 4|3/0/"},
      {"Set c = New Collection: c.Add 1: c.Add 2: c.Add 3\nFor Each v In c: Debug.Print v: c.Remove Index:=1: Next: "
       "Debug.Print v",
       "1|2|3|Empty"},
      {"Set c = New Collection: x = c.Item", "argument-count: Collection.Item expects 1, got 0"},
      {"Set c = New Collection: c.Add", "argument-count: Collection.Add expects 1 to 4, got 0"},
      {"Set c = New Collection: x = c.Add(1)", "pending collection-method-as-value:Add"},
      {"Set c = New Collection: c.Add Foo:=1", "pending collection-named-argument:Foo"},
      {"Set c = New Collection: c.Clear", "error 438: Object doesn't support this property or method"},
      {"Set c = New Collection: c.Add 1: c(1) = 3", "error 424: Object required"},
      {"Set c = New Collection: c.Add New Account: c(1).Total = 3",
       "pending class-instance-inside-a-collection: assignment to Total"},
      {"Set c = New Collection: c.Add New Account: x = c(1).Notes.Count",
       "pending class-instance-inside-a-collection: longer member chain"},
      {"Dim c As Collection: For Each v In c: Next", "error 424: Object required"},
  });
}

TEST(Objects, Dictionary) {
  // `CompareMode = 1` ignores case, so "A" and "a" are one key. Its value goes from 1 to 2, then
  // the key is renamed to "z" and keeps its first place. Merely reading d("new") adds that key,
  // hence a count of 3. `Keys` takes no index of its own, so the first key is `Keys()(0)`, while
  // `Keys(0)` is error 451.
  with_classes().expect({
      {R"(Set d = CreateObject("scripting.dictionary"): d.CompareMode = 1: d.Add Item:=1, Key:="a": d("B") = Array(7)
d.Item("A") = d("a") + 1: d.Key("a") = "z": x = d("new")
Debug.Print d.Count, d.Exists("b"), d.Keys()(0), d("z"), d("b")(0): d.Remove "b"
For Each k In d: Debug.Print k: Next)",
       "3 True z 2 7|z|new"},
      {R"(Dim d As New Dictionary: Set d("a") = New Dictionary: Set d("a")("b") = New Account
d("a")("b").Rate = 2: For Each v In d("a").Items: Debug.Print v.Rate: Next)",
       "2"},
      {"Set d = New Dictionary: d(1) = New Collection",
       "error 450: Wrong number of arguments or invalid property assignment"},
      {"Set d = New Dictionary: x = d.Keys(0)",
       "error 451: Property let procedure not defined and property get procedure did not return an object"},
      {"Set d = New Dictionary: x = d(1)(2)", "pending dictionary-value-index:d(1)"},
      {"Set d = New Dictionary: x = d.Item(1).Name", "pending dictionary-path:d.Item(1).Name"},
      {"Set d = New Dictionary: x = d.ITEM(1)", "pending dictionary-member:ITEM"},
      {"Set d = New Dictionary: x = d.Key(1)", "pending dictionary-key-read"},
      {"Set d = New Dictionary: x = d.Exists", "argument-count: Dictionary.Exists expects 1, got 0"},
  });
}

TEST(Objects, RegExp) {
  // The raw string needs its own delimiter, since the pattern contains a parenthesis followed by a
  // quote, which would end a plain one. Matches and submatches both count from 0: found(1) is
  // "b22" and its SubMatches(1) is "22".
  Project{}.expect({
      {R"vba(Set re = CreateObject("VBScript.RegExp"): re.Pattern = "([a-z])(\d+)": re.Global = True
Set found = re.Execute("a1b22")
Debug.Print found.Count, found(1).SubMatches(1), re.Execute("c3")(0).Value, re.Replace("a1", "$2")
For Each m In found: Debug.Print m & "": Next)vba",
       "2 22 c3 1|a1|b22"},
      {"Set re = New RegExp: x = re.Pattern.Length", "pending regexp-path-past-a-value: re.Pattern.Length"},
      {"Set re = New RegExp: x = re!k", "pending regexp-path: re!k"},
      {"x = New RegExp", "pending RegExp-default-value"},
  });
}

}  // namespace
}  // namespace korvelin::vba
