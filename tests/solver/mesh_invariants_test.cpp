// Whole plates through the mesh generator: every mesh file must hold a
// valid, conforming triangulation of the plate.

#include "solver/mesh/mesh.h"
#include "solver/mesh/meshgen.h"

#include "mesh_testutil.h"
#include "solver_test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace meshtest;

namespace {

// A line of the plate as the test knows it: straight from a to b, or an arc
// about a centre with a radius.
struct LINE_GEOMETRY {
    int id;
    double x1, y1, x2, y2;
    bool arc;
    double cx, cy, r;
};

struct PLATE {
    const char* name;
    std::string model;
    std::map<int, double> area;     // expected net area per area id
    std::map<int, int> holes;       // holes per area id
    double boundary;                // length of the mesh boundary
    double tolerance;               // relative, for areas and lengths
    std::vector<LINE_GEOMETRY> lines;
};

const char* RECT_POINTS =
    "POINTS 4\n"
    "1 0 0\n2 200 0\n3 200 100\n4 0 100\n";

std::vector<PLATE> Plates()
{
    std::vector<PLATE> p;
    p.push_back({"rectangle",
                 std::string("DENSITY\n 2.0\n\n") + RECT_POINTS +
                     "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                     "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n",
                 {{1, 20000.0}},   // 200 x 100
                 {{1, 0}},
                 600.0,            // 2 (200 + 100)
                 1e-9,
                 {{1, 0, 0, 200, 0, false, 0, 0, 0},
                  {2, 200, 0, 200, 100, false, 0, 0, 0},
                  {3, 200, 100, 0, 100, false, 0, 0, 0},
                  {4, 0, 100, 0, 0, false, 0, 0, 0}}});
    // The top is an arc from (0,100) to (200,100) with sagitta factor 0.1,
    // listed against the chain's direction: chord c = 200, rise v = 20,
    // w = (c^2 + 4 v^2) / 8v = 41600 / 160 = 260 = R, centre = (100, 100) +
    // (0, 1) (v - w) = (100, -140). Central angle 2 atan(100 / 240) =
    // 0.789582; segment area R^2/2 (phi - sin phi) = 33800 (0.789582 -
    // 0.710059) = 2687.9. Arc length R phi = 205.29.
    p.push_back({"contour with arc",
                 std::string(RECT_POINTS) +
                     "LINES 4\n1 1 2 0\n2 2 3 0\n3 4 3 0.1\n4 4 1 0\n"
                     "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n",
                 {{1, 20000.0 + 2687.9}},
                 {{1, 0}},
                 400.0 + 205.29,
                 3e-3,   // the mesh follows the arc by chords
                 {{1, 0, 0, 200, 0, false, 0, 0, 0},
                  {3, 0, 100, 200, 100, true, 100, -140, 260}}});
    // Square 200 x 200 with a square hole 50 x 50 listed counter-clockwise
    // (stored reversed): 40000 - 2500 = 37500; boundary 800 + 200.
    p.push_back({"square hole",
                 "POINTS 8\n1 0 0\n2 200 0\n3 200 200\n4 0 200\n"
                 "5 75 75\n6 125 75\n7 125 125\n8 75 125\n"
                 "LINES 8\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n"
                 "AREAS 1\n 1 4 1 0 0 0\n1 2 3 4\n 4 5 6 7 8\n",
                 {{1, 37500.0}},
                 {{1, 1}},
                 1000.0,
                 1e-9,
                 {{5, 75, 75, 125, 75, false, 0, 0, 0}, {7, 125, 125, 75, 125, false, 0, 0, 0}}});
    // A round hole of two half circles (factor 0.5: rise = chord / 2 =
    // radius 25, centre (100, 100)): 40000 - pi 25^2 = 40000 - 1963.50 =
    // 38036.50; boundary 800 + 2 pi 25 = 800 + 157.08.
    p.push_back({"round hole",
                 "POINTS 6\n1 0 0\n2 200 0\n3 200 200\n4 0 200\n5 75 100\n6 125 100\n"
                 "LINES 6\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0.5\n6 6 5 0.5\n"
                 "AREAS 1\n 1 4 1 0 0 0\n1 2 3 4\n 2 5 6\n",
                 {{1, 38036.50}},
                 {{1, 1}},
                 957.08,
                 1e-2,   // ten or so chords around the hole lose up to 0.5 %
                 {{5, 75, 100, 125, 100, true, 100, 100, 25}, {6, 125, 100, 75, 100, true, 100, 100, 25}}});
    p.push_back({"inner point",
                 "POINTS 5\n1 0 0\n2 200 0\n3 200 100\n4 0 100\n5 100 50\n"
                 "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                 "AREAS 1\n 1 4 0 0 0 1\n1 2 3 4\n5\n",
                 {{1, 20000.0}},
                 {{1, 0}},
                 600.0,
                 1e-9,
                 {}});
    // An inner line from the boundary point (0,50) to (40,50): its nodes are
    // shared by the elements on both sides, so the boundary stays 400.
    p.push_back({"slit",
                 "POINTS 6\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 0 50\n6 40 50\n"
                 "LINES 6\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 5 0\n5 5 1 0\n6 5 6 0\n"
                 "AREAS 1\n 1 5 0 0 1 0\n1 2 3 4 5\n6\n",
                 {{1, 10000.0}},
                 {{1, 0}},
                 400.0,
                 1e-9,
                 {{6, 0, 50, 40, 50, false, 0, 0, 0}}});
    // An inner line that touches no boundary.
    p.push_back({"floating inner line",
                 "POINTS 6\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 30 50\n6 70 50\n"
                 "LINES 5\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0\n"
                 "AREAS 1\n 1 4 0 0 1 0\n1 2 3 4\n5\n",
                 {{1, 10000.0}},
                 {{1, 0}},
                 400.0,
                 1e-9,
                 {{5, 30, 50, 70, 50, false, 0, 0, 0}}});
    // Two areas sharing the line x = 100: 10000 each; the shared line's
    // edges are inner edges, the boundary is 2 (200 + 100).
    p.push_back({"two areas",
                 "POINTS 6\n1 0 0\n2 100 0\n3 200 0\n4 200 100\n5 100 100\n6 0 100\n"
                 "LINES 7\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 5 0\n5 5 6 0\n6 6 1 0\n7 2 5 0\n"
                 "AREAS 2\n 1 4 0 0 0 0\n1 7 5 6\n 2 4 0 0 0 0\n2 3 4 7\n",
                 {{1, 10000.0}, {2, 10000.0}},
                 {{1, 0}, {2, 0}},
                 600.0,
                 1e-9,
                 {{7, 100, 0, 100, 100, false, 0, 0, 0}}});
    return p;
}

}  // namespace

TEST(MeshInvariants, EveryPlateMeshesIntoAValidConformingTriangulation)
{
    const auto dir = Scratch_Dir("invariants");
    for (const PLATE& plate : Plates()) {
        SCOPED_TRACE(plate.name);
        const std::string model = Write_Model(dir, "plate", plate.model);
        ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
        const NET net = Read_Net(Net_Path(model));
        ASSERT_TRUE(net.ok);
        ASSERT_GT(net.elements.size(), 10u);

        std::map<int, double> area;
        for (const auto& e : net.elements) {
            const double a = net.Element_Area(e);
            EXPECT_GT(a, 0.0) << "element " << e.number;
            area[e.area] += a;
        }
        for (const auto& [id, expected] : plate.area)
            EXPECT_NEAR(area[id], expected, expected * std::max(plate.tolerance, 1e-9)) << "area " << id;
        EXPECT_EQ(area.size(), plate.area.size());
        // Exactly: the elements cover what their boundary encloses, once.
        double total = 0;
        for (const auto& [id, a] : area)
            total += a;
        EXPECT_NEAR(total, Boundary_Area(net), 1e-6 * total);

        EXPECT_EQ(Open_Inner_Fans(net), 0);
        EXPECT_TRUE(Edges_Manifold(net));
        for (const auto& [id, holes] : plate.holes)
            EXPECT_EQ(Euler(net, id), 1 - holes) << "area " << id;
        EXPECT_NEAR(Boundary_Length(net), plate.boundary, plate.boundary * std::max(plate.tolerance, 1e-9));

        // Nodes on lines lie on them, at their parameter.
        for (const auto& node : net.nodes) {
            if (node.kind != 2)
                continue;
            EXPECT_GT(node.param, 0.0);
            EXPECT_LT(node.param, 1.0);
            for (const auto& g : plate.lines) {
                if (g.id != node.ref)
                    continue;
                if (g.arc) {
                    EXPECT_NEAR(std::hypot(node.x - g.cx, node.y - g.cy), g.r, 1e-4) << "node " << node.number;
                } else {
                    EXPECT_NEAR(node.x, g.x1 + node.param * (g.x2 - g.x1), 1e-4) << "node " << node.number;
                    EXPECT_NEAR(node.y, g.y1 + node.param * (g.y2 - g.y1), 1e-4) << "node " << node.number;
                }
            }
        }
    }
}

TEST(MeshInvariants, InnerLineIsAChainOfMeshEdgesAndInnerPointIsAMeshNode)
{
    const auto dir = Scratch_Dir("chains");
    for (const PLATE& plate : Plates()) {
        const std::string name = plate.name;
        if (name != "slit" && name != "floating inner line" && name != "two areas" && name != "inner point")
            continue;
        SCOPED_TRACE(name);
        const std::string model = Write_Model(dir, "plate", plate.model);
        ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
        const NET net = Read_Net(Net_Path(model));
        ASSERT_TRUE(net.ok);
        const auto edges = Directed_Edges(net);
        auto connected = [&](int a, int b) { return edges.count({a, b}) || edges.count({b, a}); };
        if (name == "inner point") {
            // The point (100, 50) is a node with a closed fan of elements.
            int found = 0;
            for (const auto& n : net.nodes)
                if (n.kind == 1 && n.ref == 5) {
                    found = n.number;
                    EXPECT_DOUBLE_EQ(n.x, 100.0);
                    EXPECT_DOUBLE_EQ(n.y, 50.0);
                }
            ASSERT_GT(found, 0);
            std::multiset<int> out, in;
            for (const auto& e : net.elements)
                for (int k = 0; k < 3; ++k)
                    if (e.n[k] == found) {
                        out.insert(e.n[(k + 1) % 3]);
                        in.insert(e.n[(k + 2) % 3]);
                    }
            EXPECT_GE(out.size(), 3u);
            EXPECT_EQ(out, in);
            continue;
        }
        // The line's nodes from start to end, by parameter, joined by edges.
        const int line = name == "two areas" ? 7 : (name == "slit" ? 6 : 5);
        const int start_point = name == "two areas" ? 2 : 5;
        const int end_point = name == "two areas" ? 5 : 6;
        std::map<double, int> along;
        for (const auto& n : net.nodes) {
            if (n.kind == 2 && n.ref == line)
                along[n.param] = n.number;
            if (n.kind == 1 && n.ref == start_point)
                along[0.0] = n.number;
            if (n.kind == 1 && n.ref == end_point)
                along[1.0] = n.number;
        }
        ASSERT_GE(along.size(), 3u);
        int previous = 0;
        for (const auto& [param, number] : along) {
            if (previous) {
                EXPECT_TRUE(connected(previous, number)) << previous << "-" << number;
            }
            previous = number;
        }
    }
}

TEST(MeshInvariants, SharedLineNodesAreWrittenOnceAndUsedByBothAreas)
{
    const auto dir = Scratch_Dir("shared");
    const PLATE plate = Plates().back();
    const std::string model = Write_Model(dir, "plate", plate.model);
    ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
    const NET net = Read_Net(Net_Path(model));
    ASSERT_TRUE(net.ok);
    std::map<int, std::set<int>> areas_of_node;
    for (const auto& e : net.elements)
        for (int k : e.n)
            areas_of_node[k].insert(e.area);
    int on_shared = 0;
    std::set<std::pair<long, long>> positions;
    for (const auto& n : net.nodes) {
        EXPECT_TRUE(positions.insert({std::lround(n.x * 1e4), std::lround(n.y * 1e4)}).second)
            << "two nodes at " << n.x << "," << n.y;
        if (n.kind == 2 && n.ref == 7) {
            ++on_shared;
            EXPECT_EQ(areas_of_node[n.number].size(), 2u) << "node " << n.number;
        }
    }
    EXPECT_GT(on_shared, 3);
}

TEST(MeshInvariants, SameModelGivesTheSameMeshFile)
{
    // The gusset plate with four bolt holes, meshed finer around them than
    // elsewhere: the search for candidates looks at less of the front where
    // the elements are small, and the records come from pools, but every
    // node and element must stay what it was. The golden file is the mesh
    // the mesher wrote before either change (test build); numbers, tags
    // and elements are compared exactly, coordinates to 2e-6, and the
    // optimised build writes the same file byte for byte (it once sent
    // nodes that a smoothing move had spoilt back without the rounding to
    // single precision: 118 coordinates differed in the sixth decimal).
    const auto dir = Scratch_Dir("same");
    const std::string model = (dir / "knotenblech_fem.inp").string();
    std::filesystem::copy_file(std::string(KARN07_TEST_DIR) + "/data/knotenblech_fem.inp", model);
    const NET golden = Read_Net(std::string(KARN07_TEST_DIR) + "/data/knotenblech_fem.net");
    ASSERT_TRUE(golden.ok);
    ASSERT_GT(golden.elements.size(), 2000u);
    for (int run = 0; run < 2; ++run) {   // the second from reused records
        ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
        EXPECT_TRUE(solver_test::Read_File(Net_Path(model)) ==
                    solver_test::Read_File(std::string(KARN07_TEST_DIR) + "/data/knotenblech_fem.net"))
            << "run " << run;
        const NET net = Read_Net(Net_Path(model));
        ASSERT_TRUE(net.ok);
        ASSERT_EQ(net.nodes.size(), golden.nodes.size()) << "run " << run;
        ASSERT_EQ(net.elements.size(), golden.elements.size()) << "run " << run;
        int moved = 0, other = 0;
        for (size_t i = 0; i < net.nodes.size(); ++i) {
            const NET_NODE& a = net.nodes[i];
            const NET_NODE& b = golden.nodes[i];
            other += a.number != b.number || a.kind != b.kind || a.ref != b.ref;
            moved += !(std::fabs(a.x - b.x) <= 2e-6 && std::fabs(a.y - b.y) <= 2e-6);
        }
        for (size_t i = 0; i < net.elements.size(); ++i) {
            const NET_ELEMENT& a = net.elements[i];
            const NET_ELEMENT& b = golden.elements[i];
            other += a.number != b.number || a.area != b.area || a.n[0] != b.n[0] || a.n[1] != b.n[1] ||
                     a.n[2] != b.n[2];
        }
        EXPECT_EQ(moved, 0) << "run " << run;
        EXPECT_EQ(other, 0) << "run " << run;
    }
}

TEST(MeshInvariants, NodeOrderIsPointsThenLinesThenAreas)
{
    // The FE run relies on the point nodes coming first and on each line's
    // nodes standing together in order.
    const auto dir = Scratch_Dir("order");
    const PLATE plate = Plates()[0];
    const std::string model = Write_Model(dir, "plate", plate.model);
    ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
    const NET net = Read_Net(Net_Path(model));
    ASSERT_TRUE(net.ok);
    int last_kind = 1, last_line = 0;
    double last_param = 0.0;
    for (size_t i = 0; i < net.nodes.size(); ++i) {
        const NET_NODE& n = net.nodes[i];
        if (i < 4) {
            EXPECT_EQ(n.kind, 1);
            EXPECT_EQ(n.ref, static_cast<int>(i) + 1);
            continue;
        }
        EXPECT_GE(n.kind, last_kind);
        if (n.kind == 2) {
            EXPECT_GE(n.ref, last_line);
            if (n.ref == last_line) {
                EXPECT_GT(n.param, last_param);
            }
            last_line = n.ref;
            last_param = n.param;
        }
        last_kind = n.kind;
    }
    EXPECT_EQ(last_kind, 3);
}

namespace {

std::vector<double> attempt_density;
int fail_attempts = 0;

void Watch_Attempt(AREA*, int attempt)
{
    attempt_density.push_back(Mesh.density);
    if (attempt < fail_attempts)
        Mesh_Error_Flag = 1;
}

struct HookGuard {
    ~HookGuard() { Mesh_Area_Hook = nullptr; }
};

}  // namespace

TEST(MeshDriver, RetryRefinesTheSizeField)
{
    const auto dir = Scratch_Dir("retry");
    HookGuard guard;
    Mesh_Area_Hook = Watch_Attempt;
    struct Case {
        const char* density;   // the DENSITY section, or none
        int fail;              // attempts forced to fail
        int result;
        std::vector<double> d; // D seen in each attempt
    };
    const Case cases[] = {
        // Read 2.0 each time: 2.0, 2.0 x 1.05 = 2.1, 2.0 x 1.05 x 2 = 4.2.
        {"DENSITY\n 2.0\n\n", 2, 1, {2.0, 2.1, 4.2}},
        // Without the section D carries over: 2.0, 2.1, 2.1 x 2.1 = 4.41.
        {"", 3, 0, {2.0, 2.1, 4.41}},
        // 0.5 is clamped to 1.2: 1.2, then 1.2 x 1.05 = 1.26.
        {"DENSITY\n 0.5\n\n", 1, 1, {1.2, 1.26}},
        {"DENSITY\n 20\n\n", 0, 1, {8.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        attempt_density.clear();
        fail_attempts = c.fail;
        const std::string model = Write_Model(dir, "plate",
                                              std::string(c.density) + RECT_POINTS +
                                                  "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                                                  "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n");
        std::filesystem::remove(Net_Path(model));
        EXPECT_EQ(Generate_Mesh(model.c_str(), 0), c.result);
        ASSERT_EQ(attempt_density.size(), c.d.size());
        for (size_t k = 0; k < c.d.size(); ++k)
            EXPECT_NEAR(attempt_density[k], c.d[k], 1e-12);
        EXPECT_EQ(std::filesystem::exists(Net_Path(model)), c.result == 1);
    }
}

TEST(MeshDriver, FinerAttemptGivesMoreElements)
{
    const auto dir = Scratch_Dir("finer");
    HookGuard guard;
    Mesh_Area_Hook = Watch_Attempt;
    const std::string model = Write_Model(dir, "plate",
                                          std::string(RECT_POINTS) +
                                              "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                                              "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n");
    fail_attempts = 0;
    ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
    const size_t first = Read_Net(Net_Path(model)).elements.size();
    fail_attempts = 2;   // the third attempt meshes with D = 4.41
    ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
    const NET net = Read_Net(Net_Path(model));
    ASSERT_TRUE(net.ok);
    // Sizes scale with 1/D, element counts with D^2: (4.41 / 2)^2 = 4.9.
    EXPECT_GT(net.elements.size(), 3 * first);
    for (const auto& e : net.elements)
        EXPECT_GT(net.Element_Area(e), 0.0);
}

TEST(MeshDriver, UnreadableModelOrUncreatableMeshFileIsAFailure)
{
    const auto dir = Scratch_Dir("failure");
    EXPECT_EQ(Generate_Mesh((dir / "missing.inp").string().c_str(), 0), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.net"));

    // The mesh file's name is taken by a folder: it cannot be created.
    std::filesystem::create_directories(dir / "blocked.net");
    const std::string model = Write_Model(dir, "blocked",
                                          std::string(RECT_POINTS) +
                                              "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                                              "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n");
    EXPECT_EQ(Generate_Mesh(model.c_str(), 0), 0);
}

namespace {

// The rectangle of RECT_POINTS as one area with the given number.
std::string Rect_Area_Model(int area)
{
    return std::string(RECT_POINTS) + "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\nAREAS 1\n " + std::to_string(area) +
           " 4 0 0 0 0\n1 2 3 4\n";
}

}  // namespace

TEST(MeshDriver, FileMessagesCarryTheReason)
{
    // As the main program's own file messages: the file and why it could
    // not be opened, in the words the user acts on.
    const auto dir = Scratch_Dir("reason");
    std::filesystem::create_directories(dir / "blocked.net");
    const std::string blocked = Write_Model(dir, "blocked", Rect_Area_Model(1));
    struct Case {
        std::string model;
        std::string message;
    } cases[] = {
        {(dir / "missing.inp").string(),
         "Dateier\xf6" "ffnungsfehler: " + (dir / "missing.inp").string() + ": Datei oder Ordner nicht vorhanden\n"},
        {blocked, "Dateier\xf6" "ffnungsfehler: " + Net_Path(blocked) + ": ist ein Ordner\n"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Generate_Mesh(c.model.c_str(), 0), 0);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

TEST(MeshDriver, FailedAttemptSaysWhatHappened)
{
    // The log that the report points to says which attempt failed, where
    // and why, and what the mesher does next (once only "RETRY ??? try=1").
    const auto dir = Scratch_Dir("retry_text");
    HookGuard guard;
    Mesh_Area_Hook = Watch_Attempt;
    const std::string model = Write_Model(dir, "plate", Rect_Area_Model(7));
    const std::string front = "die Fl\x84" "che 7 konnte nicht l\x81" "ckenlos mit Dreiecken gef\x81llt werden "
                              "(Elementfront \x81" "berlappt oder festgefahren)";
    struct Case {
        int fail;
        int result;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 1, {"Vernetzung: Versuch 1 von 3 gescheitert: " + front + ". Neuer Versuch mit feinerem Netz.\n"}},
        {3, 0,
         {"Vernetzung: Versuch 1 von 3 gescheitert: " + front + ". Neuer Versuch mit feinerem Netz.\n",
          "Vernetzung: Versuch 2 von 3 gescheitert: " + front + ". Neuer Versuch mit feinerem Netz.\n",
          "Vernetzung: Versuch 3 von 3 gescheitert: " + front + ". Es wurde kein Netz erzeugt.\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fail);
        fail_attempts = c.fail;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Generate_Mesh(model.c_str(), 0), c.result);
        const std::string out = ::testing::internal::GetCapturedStdout();
        size_t at = 0;
        for (const std::string& line : c.lines) {
            const size_t p = out.find(line, at);
            EXPECT_NE(p, std::string::npos) << line << "\n" << out;
            at = p == std::string::npos ? at : p + line.size();
        }
        EXPECT_EQ(out.find("RETRY"), std::string::npos) << out;
    }
}

TEST(MeshDriver, ModelWithoutAreasWritesAnEmptyMesh)
{
    const auto dir = Scratch_Dir("empty");
    const std::string model = Write_Model(dir, "plate", std::string(RECT_POINTS));
    ASSERT_EQ(Generate_Mesh(model.c_str(), 0), 1);
    std::ifstream in(Net_Path(model), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "NODES 0\n\nELEMENTS 0\n");
}

TEST(MeshDriver, RejectedModelsWriteNoMesh)
{
    const auto dir = Scratch_Dir("rejected");
    const char* models[] = {
        // a line names a point that does not exist
        "POINTS 2\n1 0 0\n2 1 0\nLINES 1\n1 1 7 0\n",
        // an area names a line that does not exist
        "POINTS 3\n1 0 0\n2 10 0\n3 0 10\nLINES 3\n1 1 2 0\n2 2 3 0\n3 3 1 0\nAREAS 1\n 1 3 0 0 0 0\n1 2 9\n",
        // an open outer chain
        "POINTS 4\n1 0 0\n2 10 0\n3 10 10\n4 0 10\nLINES 3\n1 1 2 0\n2 2 3 0\n3 3 4 0\nAREAS 1\n 1 3 0 0 0 0\n1 2 3\n",
        // a curved line with coinciding ends
        "POINTS 1\n1 0 0\nLINES 1\n1 1 1 0.3\n",
        // a count that no plate has
        "POINTS 2000000000\n1 0 0\n",
        // a short file
        "POINTS 3\n1 0 0\n2 10\n",
    };
    for (const char* text : models) {
        SCOPED_TRACE(text);
        const std::string model = Write_Model(dir, "plate", text);
        std::filesystem::remove(Net_Path(model));
        EXPECT_EQ(Generate_Mesh(model.c_str(), 0), 0);
        EXPECT_FALSE(std::filesystem::exists(Net_Path(model)));
    }
}

TEST(MeshDriver, DegenerateInputEndsWithAValidMeshOrNone)
{
    // None of these is a proper plate; the generator must end quickly and
    // never write an element that is turned over or has no area.
    const auto dir = Scratch_Dir("degenerate");
    const char* models[] = {
        // an outer boundary of two coinciding lines (no area)
        "POINTS 2\n1 0 0\n2 100 0\nLINES 2\n1 1 2 0\n2 2 1 0\nAREAS 1\n 1 2 0 0 0 0\n1 2\n",
        // a bow tie: the outer boundary crosses itself
        "POINTS 4\n1 0 0\n2 100 100\n3 100 0\n4 0 100\nLINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
        "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n",
        // a hole outside the outer boundary
        "POINTS 7\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 200 200\n6 220 200\n7 210 220\n"
        "LINES 7\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0\n6 6 7 0\n7 7 5 0\n"
        "AREAS 1\n 1 4 1 0 0 0\n1 2 3 4\n 3 5 6 7\n",
        // a hole crossing the outer boundary
        "POINTS 8\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 80 40\n6 130 40\n7 130 60\n8 80 60\n"
        "LINES 8\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n"
        "AREAS 1\n 1 4 1 0 0 0\n1 2 3 4\n 4 5 6 7 8\n",
        // a sliver 100 x 0.001
        "POINTS 4\n1 0 0\n2 100 0\n3 100 0.001\n4 0 0.001\nLINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
        "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n",
        // a triangle with collinear corners
        "POINTS 3\n1 0 0\n2 50 0\n3 100 0\nLINES 3\n1 1 2 0\n2 2 3 0\n3 3 1 0\nAREAS 1\n 1 3 0 0 0 0\n1 2 3\n",
        // a small triangular hole touching the outer boundary in a corner
        "POINTS 6\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 10 0\n6 5 8\n"
        "LINES 7\n1 1 5 0\n2 5 2 0\n3 2 3 0\n4 3 4 0\n5 4 1 0\n6 5 6 0\n7 6 1 0\n"
        "AREAS 1\n 1 5 1 0 0 0\n1 2 3 4 5\n 3 1 6 7\n",
    };
    for (const char* text : models) {
        SCOPED_TRACE(text);
        const std::string model = Write_Model(dir, "plate", text);
        std::filesystem::remove(Net_Path(model));
        const auto start = std::chrono::steady_clock::now();
        const int result = Generate_Mesh(model.c_str(), 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 120.0);   // a hang guard, generous for sanitizer builds on loaded machines
        EXPECT_EQ(std::filesystem::exists(Net_Path(model)), result == 1);
        if (result == 1) {
            const NET net = Read_Net(Net_Path(model));
            ASSERT_TRUE(net.ok);
            for (const auto& e : net.elements)
                EXPECT_GT(net.Element_Area(e), 0.0) << "element " << e.number;
        }
    }
}
