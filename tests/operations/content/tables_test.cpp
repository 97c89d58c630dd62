/*
 * Drives the table operations through the host and checks the element JSON they answer with. Each
 * test gets a fresh 3 by 3 table from the fixture and edits it step by step, so an expected value
 * depends on the edits above it and the order of lines in a test matters. Grids are compared as
 * short strings that show texts, covered cells and spans, sizes as lists of EMU. Refused calls are
 * compared by their whole message, which also pins which of several faults is named first.
 */
#include <fmt/format.h>

#include "operations/slide_fixture.h"

namespace korvelin::test {
namespace {

// Rows are separated by "|". A cell is its text, or "<", "^" or "+" when covered from the left, from above or from
// both, or "." when blank; "c2" and "r2" follow for its spans.
std::string layout_of(const Value& table) {
  std::string layout;
  for (const auto& row : table["rows"].items()) {
    for (const auto& cell : row["cells"].items()) {
      const auto text = *cell["text"].as_string();
      // A covered cell prints only its mark, so text left in it would not show here. Spans are
      // printed for covered cells too: a 2 by 2 merge of "a" reads "ac2r2 <r2|^c2 +|", with the
      // row span repeated along its top edge and the column span down its left edge.
      const bool from_left = cell["hMerge"] == true;
      layout += cell["vMerge"] == true ? (from_left ? "+" : "^") : from_left ? "<" : text.empty() ? "." : text;
      if (const auto span = cell["gridSpan"].as_i64()) layout += fmt::format("c{}", *span);
      if (const auto span = cell["rowSpan"].as_i64()) layout += fmt::format("r{}", *span);
      layout += ' ';
    }
    // Turns the space after the last cell into the row's end mark, which relies on every row
    // having at least one cell.
    layout.back() = '|';
  }
  return layout;
}

Value heights_of(const Value& table) {
  Array heights;
  for (const auto& row : table["rows"].items()) heights.push_back(row["height"]);
  return heights;
}

class Tables : public SlideFixture {
 protected:
  static Value cell(int row, int column) { return Object{{"row", row}, {"column", column}}; }

  void write(int row, int column, std::string_view text) {
    host.ok("element_update", on(table, Object{{"cell", cell(row, column)}, {"text", text}}));
  }
  // The two cells are opposite corners of the rectangle, in either direction. The answer is the
  // whole table after the merge.
  Value merge(const Value& from, const Value& to) {
    return host.ok("table_cells_merge", on(table, Object{{"from", from}, {"to", to}}))["element"];
  }
  Value split(const Value& at, int rows, int columns) {
    return host.ok("table_cell_split",
                   on(table, Object{{"cell", at}, {"rows", rows}, {"columns", columns}}))["element"];
  }

  // Set up once the base fixture exists, and anew for each test, since gtest builds a fixture
  // object per test.
  const Value table = add_table(3, 3);
};

TEST_F(Tables, ANewTableIsCentredAndItsGridFollowsItsFrame) {
  // Three rows of 370840 make 1112520, and (12192000 - 8128000) / 2 gives the left edge of 2032000
  // on a slide 12192000 wide.
  EXPECT_EQ(element(add_table(3, 4))["transform"], frame(2032000, 2872740, 8128000, 1112520));

  // Naming column 1 twice is allowed and the last size wins. Column 0 asks for 0 but ends at
  // 208280, which is what the width of 1249680 leaves beside 416560 and 624840. Rows differ:
  // 116840 becomes 0, while 116841 is kept.
  auto edited = edit("table_cell_size", table, R"({"rowHeights":[{"index":0,"size":116840},{"index":1,"size":116841}],
      "columnWidths":[{"index":0,"size":0},{"index":1,"size":1},{"index":1,"size":416560},{"index":2,"size":624840}]})");
  EXPECT_EQ(heights_of(edited), "[0,116841,370840]"_json);
  EXPECT_EQ(pick(edited["transform"], {"width", "height"}), R"({"width":1249680,"height":487681})"_json);
  // Columns scale in proportion: 208280, 416560 and 624840 are a sixth, a third and a half of the
  // width, so 1000 gives 167, 333 and 500.
  EXPECT_EQ(edit("element_update", table, R"({"transform":{"width":1000}})")["columns"], "[167,333,500]"_json);
  // The total of 487681 does not divide by three, so each row gets 162560 and the odd unit is
  // dropped.
  edited = edit("table_distribute", table, R"({"axis":"rows"})");
  EXPECT_EQ(heights_of(edited), "[162560,162560,162560]"_json);
  EXPECT_TRUE(commits("table_distribute", table, R"({"axis":"rows"})"));

  // With no row height to scale from, the rows must still add up to the new frame: 1 + 8 = 9.
  const auto flat = add_table(2, 1);
  run("table_cell_size", flat, R"({"rowHeights":[{"index":0,"size":0},{"index":1,"size":0}]})");
  EXPECT_EQ(heights_of(edit("element_update", flat, R"({"transform":{"height":9}})")), "[1,8]"_json);
  // Rows that their text sizes stay so beside the others, and the frame keeps the height it was given.
  run("table_cell_size", table, R"({"rowHeights":[{"index":1,"size":0},{"index":2,"size":0}]})");
  edited = edit("element_update", table, R"({"transform":{"height":900000}})");
  EXPECT_EQ(heights_of(edited), "[900000,0,0]"_json);
  EXPECT_EQ(edited["transform"]["height"], 900000);
  // Heights are now 900000, 0 and 300000, so a frame of 1001 gives 750.75 and 250.25, rounded to
  // 751 and 250, and the empty row stays at 0.
  run("table_cell_size", table, R"({"rowHeights":[{"index":2,"size":300000}]})");
  EXPECT_EQ(heights_of(edit("element_update", table, R"({"transform":{"height":1001}})")), "[751,0,250]"_json);
  // A row of 1 rounds up, which leaves the last nothing; the longest row gives it back, so the rows fill the frame.
  const auto thin = add_table(3, 1);
  run("element_update", thin, R"({"transform":{"height":3}})");
  run("table_cell_size", thin, R"({"rowHeights":[{"index":0,"size":484703},{"index":1,"size":484703}]})");
  // The long rows are each 484703 of 969407, which scales to 449999.54 and rounds to 450000. Two
  // of them would use up the whole 900000.
  edited = edit("element_update", thin, R"({"transform":{"height":900000}})");
  EXPECT_EQ(heights_of(edited), "[449999,450000,1]"_json);
  EXPECT_EQ(edited["transform"]["height"], 900000);
  // Three rows that have a height keep at least 1 each, so the frame ends at 3 rather than the 2
  // asked for.
  EXPECT_EQ(edit("element_update", thin, R"({"transform":{"height":2}})")["transform"]["height"], 3);
}

TEST_F(Tables, AMergeJoinsTheTextsAndGrowsWithLinesInsertedThroughIt) {
  write(0, 0, "a");
  write(1, 1, "d");
  // The corners given are bottom left and top right. Texts join row by row with a line break
  // between cells, blank ones included, hence three breaks between "a" and "d".
  EXPECT_EQ(layout_of(merge(cell(1, 0), cell(0, 1))), "a\n\n\ndc2r2 <r2 .|^c2 + .|. . .|");
  write(0, 0, "a");
  // Row 1 falls inside the merge, so its row span grows from 2 to 3. The index 1.0 counts as a
  // whole number.
  EXPECT_EQ(layout_of(edit("table_row_insert", table, R"({"index":1.0})")), "ac2r3 <r3 .|^c2 + .|^c2 + .|. . .|");
  run("table_column_insert", table, R"({"index":1})");
  // After the insert at 1 the merge covers columns 0 to 2, so index 3 is its right edge: the new
  // column stays outside and the span remains 3.
  const auto edited = edit("table_column_insert", table, R"({"index":3})");
  EXPECT_EQ(layout_of(edited), "ac3r3 <r3 <r3 . .|^c3 + + . .|^c3 + + . .|. . . . .|");
  EXPECT_EQ(pick(edited["transform"], {"width", "height"}), R"({"width":13546665,"height":1483360})"_json);
}

TEST_F(Tables, AMergeLeavesEachParagraphItsFormat) {
  write(0, 1, "b\nc");
  run("table_text_format", table, R"({"cells":[{"row":0,"column":1}],"align":"center"})");
  // The first, plain paragraph comes from the blank cell 0:0; the two centred ones come from
  // "b\nc".
  EXPECT_EQ(merge(cell(0, 0), cell(0, 1))["rows"][0]["cells"][0]["paragraphs"],
            R"([{},{"align":"center"},{"align":"center"}])"_json);
}

TEST_F(Tables, ASplitAddsOnlyTheLinesThatItsCutsNeed) {
  run("table_cell_size", table, R"({"columnWidths":[{"index":0,"size":1000000},{"index":1,"size":2000000}]})");
  merge(cell(0, 0), cell(1, 1));
  write(0, 0, "a");
  // The merged cell is 3000000 wide, so its middle at 1500000 cuts the second column into 500000
  // and 1500000. The middle of its height is the existing line between two equal rows, so no row
  // is added. Cells below the cut column span both of its parts.
  const auto edited = split(cell(0, 0), 2, 2);
  EXPECT_EQ(edited["columns"], "[1000000,500000,1500000,2709333]"_json);
  EXPECT_EQ(layout_of(edited), "ac2 < . .|.c2 < . .|. .c2 < .|");
  // Cell 0:3 has no line through its middle, so row 0 is cut in two and the other cells of that
  // row span both halves.
  EXPECT_EQ(layout_of(split(cell(0, 3), 2, 1)), "ac2r2 <r2 .r2 .|^c2 + ^ .|.c2 < . .|. .c2 < .|");
}

TEST_F(Tables, ARowOfNoHeightSurvivesASplit) {
  run("table_cell_size", table, R"({"rowHeights":[{"index":1,"size":0}]})");
  merge(cell(0, 0), cell(2, 0));
  // The middle, at 370840, is both the top and the bottom of the empty row. The cut takes the
  // upper line, so the lower part spans the empty row and the last one.
  const auto edited = split(cell(0, 0), 2, 1);
  EXPECT_EQ(heights_of(edited), "[370840,0,370840]"_json);
  EXPECT_EQ(layout_of(edited), "\n\n . .|.r2 . .|^ . .|");
}

TEST_F(Tables, GridEditsNameTheirFaults) {
  merge(cell(1, 1), cell(1, 2));
  const auto widest = add_table(1, 75);
  // The largest size accepted, one less than the size refused below. It also makes cell 0:0 wide
  // enough for the split into 27273042316900 columns to fail on the grid limit and not on the
  // cell's size.
  run("table_cell_size", table, R"({"columnWidths":[{"index":0,"size":27273042316900}]})");
  expect_refusals("table_insert", {{nullptr, R"({"rows":76,"columns":1})",
                                    "invalid-params: rows and columns must be whole numbers from 1 to 75"}});
  expect_refusals("table_column_insert",
                  {
                      {title, "{}", "invalid-params: text has no columns"},
                      {table, R"({"index":-1})", "index-out-of-range: index -1 outside 0..3"},
                      {widest, R"({"index":0})", "invalid-params: a table holds at most 75 columns"},
                  });
  // The form of both lists is checked before any index is looked up, so in the last case the
  // oversized column is reported and not row -1.
  expect_refusals(
      "table_cell_size",
      {
          {table, "{}", "invalid-params: name at least one of rowHeights, columnWidths"},
          {table, R"({"rowHeights":[{"index":-1,"size":5}]})", "index-out-of-range: no row -1"},
          {table, R"({"rowHeights":[{"index":-1,"size":5}],"columnWidths":[{"index":0,"size":27273042316901}]})",
           "invalid-params: rowHeights and columnWidths must be non-empty lists of { index, size }, size — a whole "
           "number of EMU from 0"},
      });
  expect_refusals("table_cells_merge",
                  {
                      {table, R"({"from":{"row":0,"column":3},"to":1})", "index-out-of-range: no cell 0:3"},
                      {table, R"({"from":{"row":2,"column":2},"to":{"row":1,"column":2}})",
                       "invalid-params: cell 1:2 is covered by a merge, name the leading cell"},
                      {table, R"({"from":{"row":0,"column":0},"to":{"row":1,"column":1}})",
                       "invalid-params: a merge crosses the rectangle at cell 1:2"},
                  });
  // A part needs at least 1 EMU, so a row of 370840 cannot be cut into 370841. Columns are counted
  // before rows: 99 rows are too many as well, yet the columns are named. In the last case 73 + 2
  // columns just fit in 75, while 74 + 2 rows do not.
  expect_refusals("table_cell_split", {
                                          {table, R"({"cell":{"row":0,"column":0},"rows":370841,"columns":2})",
                                           "invalid-params: cell 0:0 is too small to split into 2 by 370841"},
                                          {table, R"({"cell":{"row":0,"column":0},"rows":99,"columns":27273042316900})",
                                           "invalid-params: the grid would hold more than 75 columns"},
                                          {table, R"({"cell":{"row":0,"column":0},"rows":74,"columns":73})",
                                           "invalid-params: the grid would hold more than 75 rows"},
                                      });
}

TEST_F(Tables, CellLooksReachCoveredCellsButTextFormatsDoNot) {
  merge(cell(0, 0), cell(0, 1));
  // Without a list of cells the format goes to the whole table. Borders are merged side by side,
  // so the top border set next leaves this left one in place.
  run("table_cell_format", table, R"({"fill":"#abc","borders":{"left":{"color":"dk1","width":1,"dash":"dot"}}})");
  run("table_cell_format", table, R"({"anchor":"middle","borders":{"top":{"color":null,"width":2,"dash":"solid"}}})");
  run("table_text_format", table, R"({"vertical":"vert","insets":{"left":0,"top":0,"right":0,"bottom":0}})");
  // The joined text is a single line break, so position 1 is the second, empty paragraph and only
  // that one is aligned. Setting "horz" removes the stored "vert", as the answer carries no
  // vertical.
  const auto cells =
      edit("table_text_format", table, R"({"cells":[{"row":0,"column":0}],"align":"right","vertical":"horz",
                                                          "range":{"start":1,"end":1}})")["rows"][0]["cells"];
  EXPECT_EQ(cells[1], R"({"text":"","hMerge":true,"fill":"#abc","anchor":"middle","borders":{
      "left":{"color":"dk1","width":1,"dash":"dot"},"top":{"color":null,"width":2,"dash":"solid"}}})"_json);
  EXPECT_EQ(pick(cells[0], {"paragraphs", "vertical", "insets"}),
            R"({"paragraphs":[{},{"align":"right"}],"insets":{"left":0,"top":0,"right":0,"bottom":0}})"_json);
  EXPECT_EQ(pick(edit("table_style_options", table, R"({"firstRow":false,"lastCol":true})"),
                 {"firstRow", "bandRow", "lastCol"}),
            R"({"firstRow":false,"bandRow":true,"lastCol":true})"_json);

  expect_refusals("table_cell_format",
                  {{table, R"({"anchor":null})", "invalid-params: anchor must be one of top, middle, bottom"}});
  expect_refusals("table_text_format",
                  {{table, R"({"align":"left","range":1})", "invalid-params: range needs exactly one cell"}});
  expect_refusals("table_style_options", {{table, R"({"bandCol":1})", "invalid-params: bandCol must be true or false"},
                                          {title, "{}", "invalid-params: text has no table style parts"}});
}

}  // namespace
}  // namespace korvelin::test
