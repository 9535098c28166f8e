// The image map editor's core: zone texts, drawing rules, the polygon, the
// map's re-reading and writing.

#include "dialogs/map/map_model.h"
#include "dialogs/map/map_reader.h"
#include "dialogs/map/map_writer.h"
#include "dialogs/map/tag_attribute_spans.h"
#include "document_fixture.h"
#include "fake_platform.h"
#include "random_text.h"
#include "scripting/script_events.h"

#include <gtest/gtest.h>

namespace qm {

// gtest finds this PrintTo by argument-dependent lookup in namespace qm, so a failed comparison of
// MapText prints the name, the picture tag and each zone in brackets instead of raw bytes.
void PrintTo(const MapText& t, std::ostream* out) {
    *out << "name [" << t.name << "] picture [" << t.pictureTag << "] zones";
    for (const std::string& zone : t.zones)
        *out << " [" << zone << "]";
}

namespace {

// A rectangle keeps its top-left corner plus width and height, with radius 0. The zone texts show
// it written as corners: Rect(10, 20, 30, 40) becomes COORDS 10,20,40,60, since right = 10 + 30
// and bottom = 20 + 40.
MapOutline Rect(int x, int y, int w, int h) {
    return {MapShapeKind::Rectangle, x, y, w, h, 0};
}
// A circle keeps the top-left corner of its bounding square and the radius, with width and height
// 0. Circle(5, 5, 15) is written as centre 20,20, since 5 + 15 = 20 on each axis.
MapOutline Circle(int x, int y, int r) {
    return {MapShapeKind::Circle, x, y, 0, 0, r};
}
// The outline is copied whole and the point list left empty, so a rectangle or circle compares
// equal to what ReadZoneShape gives back.
ZoneShape Shape(MapOutline o) {
    return {o.kind, o, {}};
}
// Only the points carry a polygon; its outline stays default-built.
ZoneShape Poly(std::vector<MapPoint> points) {
    return {MapShapeKind::Polygon, {}, std::move(points)};
}

// The expected texts fix the attribute order: SHAPE, then COORDS, then TARGET before HREF. NOHREF
// stands in for a missing link. An internal link drops its "_top" target. An external or internal
// link with an empty address gives an empty text, so nothing is added.
TEST(MapZoneText, EachShapeAndLinkChoice) {
    const struct {
        const char* name;
        ZoneShape shape;
        ZoneLink link;
        LinkAddress address;
        std::string expected;
    } cases[] = {
        {"rect without link",
         Shape(Rect(10, 20, 30, 40)),
         ZoneLink::None,
         {},
         "<AREA SHAPE=\"RECT\" COORDS=\"10,20,40,60\" NOHREF>"},
        {"circle square at 5,5",
         Shape(Circle(5, 5, 15)),
         ZoneLink::None,
         {},
         "<AREA SHAPE=\"CIRCLE\" COORDS=\"20,20,15\" NOHREF>"},
        {"target before href",
         Shape(Rect(0, 0, 1, 1)),
         ZoneLink::External,
         {"a.htm", "_top"},
         "<AREA SHAPE=\"RECT\" COORDS=\"0,0,1,1\" TARGET=\"_top\" HREF=\"a.htm\">"},
        {"external without target",
         Shape(Rect(0, 0, 1, 1)),
         ZoneLink::External,
         {"a.htm", ""},
         "<AREA SHAPE=\"RECT\" COORDS=\"0,0,1,1\" HREF=\"a.htm\">"},
        {"internal",
         Poly({{1, 2}, {3, 4}, {5, 0}}),
         ZoneLink::Internal,
         {"#haut", "_top"},
         "<AREA SHAPE=\"POLY\" COORDS=\"1,2,3,4,5,0\" HREF=\"#haut\">"},
        {"cancelled external adds nothing", Shape(Rect(0, 0, 1, 1)), ZoneLink::External, {}, ""},
        {"cancelled internal adds nothing", Shape(Rect(0, 0, 1, 1)), ZoneLink::Internal, {}, ""},
    };
    // Each zone text is built in two steps, shape prefix first and link second. The existing-zone
    // text is left empty here because no choice in this table is Existing.
    for (const auto& c : cases)
        EXPECT_EQ(ZoneText(ZonePrefix(c.shape), c.link, c.address, {}), c.expected) << c.name;
}

// With ZoneLink::Existing, only SHAPE and COORDS come from the new prefix. Rect(1, 2, 3, 4) gives
// COORDS 1,2,4,6, while HREF and onClick come from the old zone unchanged.
TEST(MapZoneText, ExistingDataKeepsEverythingButShapeAndCoordinates) {
    const std::string prefix = ZonePrefix(Shape(Rect(1, 2, 3, 4)));
    EXPECT_EQ(ZoneText(prefix, ZoneLink::Existing, {},
                       "<AREA SHAPE=\"RECT\" COORDS=\"9,9,10,10\" HREF=\"a.htm\" onClick=\"f()\">"),
              "<AREA SHAPE=\"RECT\" COORDS=\"1,2,4,6\" HREF=\"a.htm\" onClick=\"f()\">");
    // Blanks inside COORDS and the shape written last do not leak into the tail.
    EXPECT_EQ(ZoneTail("<area coords=\"1, 2, 3\" href=x.htm shape=circle>"), " href=x.htm>");
    // A tag with no closing mark still yields a tail of ">", so every rebuilt zone ends closed.
    EXPECT_EQ(ZoneTail("<AREA SHAPE=RECT COORDS=1,2,3,4"), ">");
}

// Reading turns corners back into sizes and accepts spellings other than the ones written.
// "rectangle" with 1,2,3,4 gives width and height 2. "circ" with 20,20,15 gives top-left 5,5
// because 20 - 15 = 5, and blanks after commas are allowed. An odd seventh polygon number is
// dropped. "10px" keeps its digits, while "-5" and "x" both come back as -1. DEFAULT, too few RECT
// numbers, or SHAPE found only inside another attribute's value all give no shape.
TEST(MapZoneShape, ShapesAndCoordinatesReadBack) {
    const struct {
        const char* zone;
        std::optional<ZoneShape> expected;
    } cases[] = {
        {"<AREA SHAPE=\"RECT\" COORDS=\"10,20,40,60\" NOHREF>", Shape(Rect(10, 20, 30, 40))},
        {"<area shape=rectangle coords=\"1,2,3,4\">", Shape(Rect(1, 2, 2, 2))},
        {"<AREA SHAPE=circ COORDS=\"20,20,15\">", Shape(Circle(5, 5, 15))},
        {"<AREA SHAPE=\"CIRCLE\" COORDS=\"20, 20, 15\">", Shape(Circle(5, 5, 15))},
        {"<AREA SHAPE=\"POLYGON\" COORDS=\"1,2,3,4,5,6,7\">", Poly({{1, 2}, {3, 4}, {5, 6}})},
        {"<AREA SHAPE=\"POLY\" COORDS=\"10px,-5,x,4\">", Poly({{10, -1}, {-1, 4}})},
        {"<AREA SHAPE=\"DEFAULT\" COORDS=\"1,2,3,4\">", std::nullopt},
        {"<AREA SHAPE=\"RECT\" COORDS=\"1,2,3\">", std::nullopt},
        {"<AREA HREF=\"x?SHAPE=RECT&COORDS=1,2,3,4\">", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadZoneShape(c.zone), c.expected) << c.zone;
}

// The polygon carries 80 pairs, which is 160 numbers. Reading keeps only kPolygonPointLimit
// points, so a zone read back never holds more than drawing allows.
TEST(MapZoneShape, APolygonReadBackKeepsAtMostTheLimit) {
    std::string coords;
    // The coordinates are pairs i,i*i, giving the text "0,0,1,1,2,4,...". The leading comma is
    // skipped only for the first pair.
    for (int i = 0; i < 80; ++i)
        coords += (i ? "," : "") + std::to_string(i) + "," + std::to_string(i * i);
    const auto shape = ReadZoneShape("<AREA SHAPE=POLY COORDS=\"" + coords + "\">");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->points.size(), static_cast<std::size_t>(kPolygonPointLimit));
}

// Event slots are indexed by ScriptEventNumber - 1 because event numbers start at 1. onHelp is
// enabled for an area and onKeyDown is not.
TEST(MapZoneEvents, EventsAreLoadedAndReplacedOtherAttributesStay) {
    const std::string zone =
        "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.htm\"  onMouseOver=\"f()\" ALT=\"x\">";
    EventsModel events = ZoneEvents(zone);
    EXPECT_EQ(events.Entry(ScriptEventNumber("onMouseOver")), "f()");
    EXPECT_TRUE(events.enabled[ScriptEventNumber("onHelp") - 1]);
    EXPECT_FALSE(events.enabled[ScriptEventNumber("onKeyDown") - 1]);
    events.Entry(ScriptEventNumber("onClick")) = "g()";
    // Old event attributes are cut out together with their extra blanks, and the other attributes
    // keep their places. The new events follow after two blanks, in the order EventAttributes
    // gives rather than the order they were set. With no events, the tag closes right after ALT.
    EXPECT_EQ(ZoneWithEvents(zone, EventAttributes(events)),
              "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.htm\" ALT=\"x\"  onClick=\"g()\" "
              "onMouseOver=\"f()\">");
    EXPECT_EQ(ZoneWithEvents(zone, ""),
              "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.htm\" ALT=\"x\">");
    // Changing the events again gives the same text: nothing piles up.
    const std::string once = ZoneWithEvents(zone, EventAttributes(events));
    // Reading the events of a rewritten zone and writing them back must change nothing. Otherwise
    // every edit would add blanks or copies.
    EXPECT_EQ(ZoneWithEvents(once, EventAttributes(ZoneEvents(once))), once);
}

TEST(MapDrawing, DragsMakeNormalisedShapesInsideThePicture) {
    const PictureSize picture{100, 100};
    // Corners are sorted and clamped to the 100x100 picture. From 50,40 to 10,200 gives x 10..50
    // (width 40) and y 40..100 (height 60). On the next line, -20 clamps to 0, so x spans 0..5 and
    // y spans 5..7.
    EXPECT_EQ(RectangleFromDrag({50, 40}, {10, 200}, picture), Rect(10, 40, 40, 60));
    EXPECT_EQ(RectangleFromDrag({5, 5}, {-20, 7}, picture), Rect(0, 5, 5, 2));
    // The smaller extent is the square's side; radius = side / 2.
    EXPECT_EQ(CircleFromDrag({5, 5}, {40, 36}, picture), Circle(5, 5, 15));
    // From 30,30 to 10,0 the extents are 20 and 30. The smaller one, 20, is the side, so the
    // radius is 10 and the top-left is the smaller corner, 10,10.
    EXPECT_EQ(CircleFromDrag({30, 30}, {10, 0}, picture), Circle(10, 10, 10));
    // The x end 300 is clamped to 100, giving extents 10 and 5. The side is 5, and integer halving
    // makes the radius 2.
    EXPECT_EQ(CircleFromDrag({90, 90}, {300, 95}, picture), Circle(90, 90, 2));
}

// The rectangle spans x 10..50 and y 10..30 on a 100x80 picture.
TEST(MapDrawing, GrabMoveAndResizeStayOnThePicture) {
    const PictureSize picture{100, 80};
    const MapOutline r = Rect(10, 10, 40, 20);
    // Point 8,30 lies 2 pixels left of the left edge and on the bottom edge, so both edges are
    // grabbed. Point 53,20 grabs only the right edge, 3 pixels out. Point 60,20 is too far away to
    // grab anything.
    EXPECT_EQ(GrabOutline(r, {8, 30}).edges, EdgeLeft | EdgeBottom);
    EXPECT_EQ(GrabOutline(r, {53, 20}).edges, unsigned{EdgeRight});
    EXPECT_TRUE(GrabOutline(r, {30, 20}).inside);
    EXPECT_FALSE(GrabOutline(r, {60, 20}).Any());
    // A move keeps the size and pushes the shape back inside. x 110 becomes 60, so the right edge
    // is at 100, and y -40 becomes 0.
    EXPECT_EQ(MoveOutline(r, 100, -50, picture), Rect(60, 0, 40, 20));
    // The right edge dragged to 200 stops at 100, giving width 90. The bottom dragged to 5 passes
    // the top at 10, so the outline flips to top 5, height 5.
    EXPECT_EQ(ResizeOutline(r, EdgeRight | EdgeBottom, {200, 5}, picture), Rect(10, 5, 90, 5));
    // Dragging the left edge to 70 passes the right edge at 50, so the shape becomes x 50, width
    // 20.
    EXPECT_EQ(ResizeOutline(r, EdgeLeft, {70, 0}, picture), Rect(50, 10, 20, 20));
    // A circle of radius 10 fills a 20-pixel square, so moving it to 95,95 stops at 100 - 20 = 80
    // and 80 - 20 = 60.
    EXPECT_EQ(MoveOutline(Circle(0, 0, 10), 95, 95, picture), Circle(80, 60, 10));
}

// Typed boxes go through the same clamping as drags. A negative position becomes 0. An overhanging
// box is moved back: 95,75 with size 10 becomes 90,70. An oversized box shrinks to the picture,
// 100x80. A circle's third box is its radius, so radius 10 at x 95 moves to 80. Radius 9999 is cut
// to 40, half of the picture's smaller side.
TEST(MapDrawing, TypedBoxesAreClampedToThePicture) {
    const PictureSize picture{100, 80};
    const struct {
        MapOutline outline;
        CoordinateBoxes typed;
        MapOutline expected;
    } cases[] = {
        {Rect(0, 0, 1, 1), {-5, -1, 10, 10}, Rect(0, 0, 10, 10)},
        {Rect(0, 0, 1, 1), {95, 75, 10, 10}, Rect(90, 70, 10, 10)},
        {Rect(0, 0, 1, 1), {0, 0, 500, 500}, Rect(0, 0, 100, 80)},
        {Circle(0, 0, 1), {95, 10, 10, 0}, Circle(80, 10, 10)},
        {Circle(0, 0, 1), {0, 0, 9999, 0}, Circle(0, 0, 40)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyBoxes(c.outline, c.typed, picture), c.expected);
}

// The fourth segment, from 100,100 to 50,-50, crosses the first segment on y = 0 at x = 100 - 50 *
// 100 / 150, which is about 66.7. The crossing is truncated to 66, replaces the first point, and
// the polygon is closed.
TEST(MapPolygonDrawing, ACrossingSegmentClosesAtTheTruncatedCrossing) {
    MapPolygon polygon;
    for (MapPoint p : {MapPoint{0, 0}, MapPoint{100, 0}, MapPoint{100, 100}})
        EXPECT_EQ(AddPolygonPoint(polygon, p), PolygonClick::Added);
    EXPECT_EQ(AddPolygonPoint(polygon, {50, -50}), PolygonClick::Closed);
    EXPECT_EQ(polygon, (MapPolygon{{{66, 0}, {100, 0}, {100, 100}}, false, true}));
    // A click after a finished polygon starts a new one.
    EXPECT_EQ(AddPolygonPoint(polygon, {7, 7}), PolygonClick::Added);
    // A finished polygon is not extended: the next click restarts the list with the new point
    // alone.
    EXPECT_EQ(polygon, (MapPolygon{{{7, 7}}, true, false}));
}

// Clicks 1 to 59 are silent, clicks 60 to 62 each add a point and show kPolygonNearlyFull, and the
// 63rd click erases the whole polygon. Once erased, the polygon is neither open nor able to become
// a zone.
TEST(MapPolygonDrawing, MessageFromThe60thPointThe63rdErases) {
    test::FakePrompt prompt;
    MapModel model;
    for (int i = 1; i <= 59; ++i)
        EXPECT_EQ(ClickPolygon(model, {i, i * i}, prompt), PolygonClick::Added) << i;
    EXPECT_TRUE(prompt.shown.empty());
    for (int i = 60; i <= 62; ++i)
        EXPECT_EQ(ClickPolygon(model, {i, i * i}, prompt), PolygonClick::NearlyFull) << i;
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].first, kPolygonNearlyFull);
    EXPECT_EQ(ClickPolygon(model, {63, 63 * 63}, prompt), PolygonClick::Erased);
    EXPECT_TRUE(model.polygon.points.empty());
    EXPECT_FALSE(model.polygon.open);
    EXPECT_FALSE(model.CanAddZone());
}

TEST(MapModelRules, ZonesAreAddedModifiedAndDeleted) {
    MapModel model;
    model.SetOutline(Rect(10, 20, 30, 40));
    // An outline alone is not enough to add a zone; a picture tag is also needed.
    EXPECT_FALSE(model.CanAddZone()); // no picture yet
    model.pictureTag = "<IMG SRC=\"a.gif\">";
    ASSERT_TRUE(model.CanAddZone());
    model.AddZone(ZoneText(ZonePrefix(model.CurrentShape()), ZoneLink::External, {"a.htm", ""}, ""),
                  ZoneLink::External);
    // Adding a zone clears the outline, so the same shape is not added twice.
    EXPECT_FALSE(model.outline);
    ASSERT_EQ(model.zones.size(), 1u);

    // Modifying takes the zone out of the list and keeps its text as the existing data. It also
    // puts back its outline and its coordinate boxes, so the user edits the shape where it was.
    model.ModifyZone(0);
    EXPECT_TRUE(model.zones.empty());
    EXPECT_TRUE(model.existingDataAvailable);
    EXPECT_EQ(model.outline, Rect(10, 20, 30, 40));
    EXPECT_EQ(model.boxes, (CoordinateBoxes{10, 20, 30, 40}));
    // Moving the boxes to 0,0 changes only the shape. Rebuilt from zoneUnderModification with
    // ZoneLink::Existing, the zone keeps its HREF, and adding it ends the modification.
    model.ApplyTypedBoxes({0, 0, 30, 40});
    model.AddZone(ZoneText(ZonePrefix(model.CurrentShape()), ZoneLink::Existing, {},
                           model.zoneUnderModification),
                  ZoneLink::Existing);
    EXPECT_EQ(model.zones, std::vector<std::string>{
                               "<AREA SHAPE=\"RECT\" COORDS=\"0,0,30,40\" HREF=\"a.htm\">"});
    EXPECT_FALSE(model.existingDataAvailable);

    model.DeleteZone(0);
    EXPECT_TRUE(model.zones.empty());
    // Another shape kind hides the outline; switching shape erases a polygon being drawn.
    model.SetOutline(Rect(1, 1, 5, 5));
    model.ChooseShape(MapShapeKind::Circle);
    EXPECT_FALSE(model.outline);
    model.ChooseShape(MapShapeKind::Polygon);
    model.PolygonClickAt({3, 3});
    model.ChooseShape(MapShapeKind::Polygon);
    EXPECT_TRUE(model.polygon.points.empty());
    model.name = "carte";
    // ClearAll empties the picture tag but keeps the map's name.
    model.ClearAll();
    EXPECT_EQ(model.name, "carte");
    EXPECT_EQ(model.pictureTag, "");
}

// A name left empty, made of blanks only, or made of punctuation only is refused, and each refusal
// shows kMapNameNeeded once, for three messages in all. An accepted name loses its blanks: "ma
// carte" becomes "macarte".
TEST(MapModelRules, NameQuestionAndIdentifier) {
    test::FakePrompt prompt;
    MapModel model;
    for (const char* empty : {"", "  ", "!?"}) {
        model.name = empty;
        EXPECT_FALSE(AcceptMapName(model, prompt)) << empty;
    }
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].first, kMapNameNeeded);
    model.name = "ma carte";
    EXPECT_TRUE(AcceptMapName(model, prompt));
    EXPECT_EQ(model.name, "macarte");

    // With zones present, replacing the picture asks kPictureReplaceQuestion, and the answer No
    // keeps the old picture.
    EXPECT_TRUE(ConfirmPictureReplace(model, prompt)); // no zones: no question
    model.zones = {"<AREA NOHREF>"};
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(ConfirmPictureReplace(model, prompt));
    EXPECT_EQ(prompt.shown.back().first, kPictureReplaceQuestion);
}

TEST(MapWriter, DocumentAndCellTexts) {
    MapModel model;
    model.name = "ma carte";
    test::FakePrompt prompt;
    ASSERT_TRUE(AcceptMapName(model, prompt));
    model.pictureTag = "<IMG SRC=\"a.gif\" WIDTH=\"10\" HEIGHT=\"20\">";
    model.zones = {"<AREA SHAPE=\"RECT\" COORDS=\"10,20,40,60\" NOHREF>"};
    // WriteMap gives one element per line, joined with CRLF, with each zone indented by two
    // blanks. The picture goes last and gains USEMAP="#" plus the name. MapCellText has the same
    // lines with LF only.
    EXPECT_EQ(JoinElementLines(WriteMap(model)),
              "<MAP NAME=\"macarte\">\r\n"
              "  <AREA SHAPE=\"RECT\" COORDS=\"10,20,40,60\" NOHREF>\r\n"
              "</MAP>\r\n"
              "<IMG SRC=\"a.gif\" WIDTH=\"10\" HEIGHT=\"20\" USEMAP=\"#macarte\">");
    EXPECT_EQ(MapCellText(model),
              "<MAP NAME=\"macarte\">\n"
              "  <AREA SHAPE=\"RECT\" COORDS=\"10,20,40,60\" NOHREF>\n"
              "</MAP>\n"
              "<IMG SRC=\"a.gif\" WIDTH=\"10\" HEIGHT=\"20\" USEMAP=\"#macarte\">");
    model.pictureTag.clear();
    model.zones.clear();
    // With no picture and no zones, only the MAP start and end tags are written.
    EXPECT_EQ(JoinElementLines(WriteMap(model)), "<MAP NAME=\"macarte\">\r\n</MAP>\r\n");
    EXPECT_EQ(MapCellText(model), "<MAP NAME=\"macarte\">\n</MAP>\n");
    // A size given as "120x80" becomes WIDTH and HEIGHT. An empty size writes SRC alone.
    EXPECT_EQ(QuickMapPictureTag("img/a.png", "120x80"),
              "<IMG SRC=\"img/a.png\" WIDTH=\"120\" HEIGHT=\"80\">");
    EXPECT_EQ(QuickMapPictureTag("a.png", ""), "<IMG SRC=\"a.png\">");
}

// The picture tag gets USEMAP where taking it out again gives back the
// tag as it was, and the map tag keeps what the editor does not show.
TEST(MapWriter, WhatTheEditorDoesNotShowComesBackAsItWas) {
    // The pictures close with a plain ">", a "/" after a blank, a "/" before a blank, or a "/"
    // plus several blanks. Each must come back exactly once USEMAP is added and removed.
    const char* const pictures[] = {"<IMG SRC=\"a.gif\">", "<IMG SRC=a.gif />",
                                    "<IMG SRC=a.gif/ >", "<IMG SRC=a.gif class=m/  >"};
    for (const char* picture : pictures) {
        MapModel model;
        model.name = "m";
        // The other attributes hold a ">" inside quotes, so the reader must not end the MAP tag
        // there.
        model.otherAttributes = " id=carte data-x=\"a > b\"";
        model.pictureTag = picture;
        const MapText read = ReadMapText(JoinElementLines(WriteMap(model)));
        EXPECT_EQ(read.pictureTag, picture);
        EXPECT_EQ(read.otherAttributes, model.otherAttributes) << picture;
    }
    // A name holding a double quote is written in quotes that keep it.
    MapModel model;
    model.name = "a\"b";
    model.pictureTag = "<IMG SRC=a.gif>";
    const MapText read = ReadMapText(JoinElementLines(WriteMap(model)));
    EXPECT_EQ(read.name, model.name);
    EXPECT_EQ(read.pictureTag, model.pictureTag);
}

// Reading removes USEMAP from the picture and keeps zones only when the map has an end. A line
// break inside a zone becomes a blank. Unclosed quotes and tags are closed with a quote and ">". A
// quote left open in the picture is closed with its own kind of quote. An "=" without a value gets
// "". An IMG inside a zone stays part of that zone. Empty text gives an empty MapText.
TEST(MapReader, MapsAreReadBackWhateverTheirForm) {
    const struct {
        const char* name;
        const char* text;
        MapText expected;
    } cases[] = {
        {"own output",
         "<MAP NAME=\"m\">\r\n  <AREA SHAPE=\"circ\" COORDS=\"20,20,15\" NOHREF>\r\n</MAP>\r\n"
         "<IMG SRC=\"a.gif\" USEMAP=\"#m\">",
         {"m", "<IMG SRC=\"a.gif\">", {"<AREA SHAPE=\"circ\" COORDS=\"20,20,15\" NOHREF>"}}},
        {"unquoted usemap keeps the next attribute",
         "<map name=m></map><img src=a.gif usemap=#m border=0>",
         {"m", "<img src=a.gif border=0>", {}}},
        {"usemap last and unquoted keeps the closing mark",
         "<MAP NAME=m></MAP><IMG SRC=a.gif USEMAP=#m>",
         {"m", "<IMG SRC=a.gif>", {}}},
        {"area over several lines and a comment between",
         "<MAP NAME=\"m\"><!-- zones -->\r\n<AREA SHAPE=RECT\r\n COORDS=\"1,2,3,4\">"
         "<AREA NOHREF></MAP>",
         {"m", "", {"<AREA SHAPE=RECT  COORDS=\"1,2,3,4\">", "<AREA NOHREF>"}}},
        {"no end of map: no zones",
         "<MAP NAME=\"m\"><AREA NOHREF><IMG SRC=\"a.gif\">",
         {"m", "<IMG SRC=\"a.gif\">", {}}},
        {"unclosed zone and picture",
         "<MAP NAME=\"m\"><AREA NOHREF </MAP><IMG SRC=\"a.gif\"",
         {"m", "<IMG SRC=\"a.gif\">", {"<AREA NOHREF>"}}},
        {"unclosed quotes are closed",
         "<MAP NAME=m><AREA HREF=\"a </MAP</MAP><IMG SRC=\"a.gif",
         {"m", "<IMG SRC=\"a.gif\">", {"<AREA HREF=\"a </MAP\">"}}},
        {"no end of map made by closing",
         "<MAP NAME=m><AREA HREF=a </MAP</MAP>",
         {"m", "", {"<AREA HREF=a </MAP >"}}},
        {"zone without attributes", "<MAP NAME=m><AREA </MAP>", {"m", "", {"<AREA>"}}},
        {"a > inside quotes",
         "<MAP NAME=\"a>b\"><AREA ALT=\"x>y\" NOHREF></MAP>",
         {"a>b", "", {"<AREA ALT=\"x>y\" NOHREF>"}}},
        {"only a picture", "<IMG SRC=\"a.gif\" USEMAP=\"#x\">", {"", "<IMG SRC=\"a.gif\">", {}}},
        {"a quote left open in the picture is closed",
         "<MAP NAME=m></MAP><IMG SRC=a.gif ALT='x>", {"m", "<IMG SRC=a.gif ALT='x'>", {}}},
        {"an = without a value in the picture gets an empty one",
         "<MAP NAME=m></MAP><IMG SRC=a.gif M=>", {"m", "<IMG SRC=a.gif M=\"\">", {}}},
        {"an IMG inside a zone is not the picture",
         "<MAP NAME=\"m\"><AREA NOHREF <IMG SRC=x></MAP><IMG SRC=\"a.gif\">",
         {"m", "<IMG SRC=\"a.gif\">", {"<AREA NOHREF <IMG SRC=x>"}}},
        {"the map tag's other attributes",
         "<MAP NAME=\"m\" id=carte class='c d'></MAP><IMG SRC=a.gif USEMAP=\"#m\" />",
         {"m", "<IMG SRC=a.gif />", {}, " id=carte class='c d'"}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadMapText(c.text), c.expected) << c.name;
}

// LOWSRC wins over SRC as the picture shown: here "b.gif" is returned, not "a.gif". A
// single-quoted value keeps its blank.
TEST(MapReader, PictureSourceAndSize) {
    EXPECT_EQ(MapPictureSource("<IMG SRC=\"a.gif\" LOWSRC=\"b.gif\">"), "b.gif");
    EXPECT_EQ(MapPictureSource("<IMG SRC='a b.gif'>"), "a b.gif");
    // WIDTH 30 is taken as it is. HEIGHT 50% is not a plain number, so the given fallback height
    // 80 is used instead. On the next line, a tag with no sizes gives the fallback 100x80 whole.
    EXPECT_EQ(MapPictureSize("<IMG SRC=a WIDTH=\"30\" HEIGHT=50%>", {100, 80}),
              (PictureSize{30, 80}));
    EXPECT_EQ(MapPictureSize("<IMG SRC=a>", {100, 80}), (PictureSize{100, 80}));
}

// The fixed seed 1515 makes the 300 generated maps the same on every run. About 80 percent get a
// picture, and each gets 0 to 4 zones.
TEST(MapReader, RoundTripOfGeneratedMaps) {
    test::RandomText random(1515);
    const LinkAddress addresses[] = {{"a.htm", ""}, {"b.htm", "_top"}, {"#haut", ""}};
    for (int round = 0; round < 300; ++round) {
        MapModel model;
        model.name = "carte" + std::to_string(round);
        if (random.Chance(80))
            model.pictureTag = "<IMG SRC=\"p" + std::to_string(round) + ".gif\" WIDTH=\"" +
                               std::to_string(random.Below(500)) + "\">";
        for (int zone = random.Below(5); zone > 0; --zone) {
            ZoneShape shape;
            switch (random.Below(3)) {
            case 0:
                shape = Shape(
                    Rect(random.Below(99), random.Below(99), random.Below(99), random.Below(99)));
                break;
            case 1:
                shape = Shape(Circle(random.Below(99), random.Below(99), random.Below(50)));
                break;
            default:
                // A polygon gets 3 to 12 points with coordinates up to 998. Its outline stays
                // default-built so it compares equal to the shape read back.
                for (int p = 3 + random.Below(10); p > 0; --p)
                    shape.points.push_back({random.Below(999), random.Below(999)});
                shape.kind = MapShapeKind::Polygon;
            }
            // Below(3) picks one of ZoneLink's first three values.
            const auto link = static_cast<ZoneLink>(random.Below(3));
            std::string text = ZoneText(ZonePrefix(shape), link, addresses[random.Below(3)], "");
            EventsModel events = ZoneEvents(text);
            if (random.Chance(30))
                events.Entry(ScriptEventNumber("onClick")) = "f(" + std::to_string(zone) + ")";
            model.zones.push_back(ZoneWithEvents(text, EventAttributes(events)));
            // The shape written is the shape read back.
            EXPECT_EQ(ReadZoneShape(model.zones.back()), shape) << model.zones.back();
        }
        const std::string written = JoinElementLines(WriteMap(model));
        const MapText read = ReadMapText(written);
        // The written map must read back to exactly its name, picture and zones. Writing what was
        // read must then give the same text byte for byte.
        ASSERT_EQ(read, (MapText{model.name, model.pictureTag, model.zones})) << written;
        MapModel again;
        again.name = read.name;
        again.pictureTag = read.pictureTag;
        again.zones = read.zones;
        EXPECT_EQ(JoinElementLines(WriteMap(again)), written);
    }
}

class MapPreparation : public test::DocumentFixture {};

// PrepareMapCommand narrows the selection to the map, plus the picture only when nothing but
// blanks and line breaks separate them. It puts the same text in tagText. With no map end, or with
// other text, it fails and clears tagText. A picture alone loses its surrounding blanks.
TEST_F(MapPreparation, TheSelectionIsNarrowedToTheMapAndItsPicture) {
    const std::string map = "<map name=\"m\">\r\n<area nohref>\r\n</map>";
    const std::string picture = "<img src=\"a.gif\" usemap=\"#m\">";
    const struct {
        const char* name;
        std::string text;
        bool found;
        std::string tagText;
    } cases[] = {
        {"map and picture", "x " + map + "\r\n " + picture + " y", true, map + "\r\n " + picture},
        {"picture further away stays out", "x " + map + "<p>" + picture, true, map},
        {"no end of map", "x <MAP NAME=\"m\"><AREA NOHREF>" + picture, false, ""},
        {"one picture alone", "  " + picture + "\r\n", true, picture},
        {"other text", "x <p>" + picture, false, ""},
    };
    for (const auto& c : cases) {
        Load(c.text, 0);
        Select(0, static_cast<int>(c.text.size()));
        std::string tagText = "old";
        EXPECT_EQ(PrepareMapCommand(buffer, tagText), c.found) << c.name;
        EXPECT_EQ(tagText, c.tagText) << c.name;
        EXPECT_EQ(buffer.SelectedText(), c.tagText) << c.name;
    }
    // Without a selection nothing is handed over.
    Load("x " + map, 3);
    std::string tagText = "old";
    // With the caret at 3 and nothing selected, the command fails and tagText, set to "old"
    // before, comes back empty.
    EXPECT_FALSE(PrepareMapCommand(buffer, tagText));
    EXPECT_EQ(tagText, "");
}

TEST(TagAttributeSpans, QuotingAndBlanks) {
    // Blanks around "=" are allowed, quoted values keep blanks and ">", and ISMAP is a name
    // without a value. The spans stop at the tag's own ">", so "rest" is not a fifth attribute.
    const auto spans = TagAttributeSpans("<IMG SRC = 'a b.gif' ALT=\"x>y\" ISMAP WIDTH=5>rest");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].name, "SRC");
    EXPECT_EQ(spans[0].value, "a b.gif");
    EXPECT_EQ(spans[1].value, "x>y");
    EXPECT_EQ(spans[2].name, "ISMAP");
    EXPECT_EQ(spans[3].value, "5");
    // The removed attribute takes its leading blank along, so no blank is left before ">".
    EXPECT_EQ(WithoutAttribute("<IMG SRC=a ALT=\"x\">", "ALT"), "<IMG SRC=a>");
}

} // namespace
} // namespace qm
