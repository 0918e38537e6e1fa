#include "core/indexsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ttool.h"

namespace {

TEST(SortIndexByDouble, OrdersIndicesAndLeavesKeysAlone)
{
    const double keys[] = {3.0, 1.0, 2.0};
    int idx[3] = {-1, -1, -1};
    Sort_Index_By_Double(keys, idx, 3);
    EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{1, 2, 0}));

    Sort_Index_By_Double_Dir(3, keys, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{0, 2, 1}));

    Sort_Index_By_Double_Dir(3, keys, idx, 7);  // any non-zero means ascending
    EXPECT_EQ(std::vector<int>(idx, idx + 3), (std::vector<int>{1, 2, 0}));

    EXPECT_EQ(std::vector<double>(keys, keys + 3), (std::vector<double>{3.0, 1.0, 2.0}));
}

TEST(SortIndexByDouble, KeysCloserThanTheToleranceAreEqual)
{
    // 1.0 and 1.000004 differ by 4e-6 < 1e-5: either order is right, but
    // both follow 0.5.
    const double near[] = {1.0, 1.000004, 0.5};
    int idx[3];
    Sort_Index_By_Double(near, idx, 3);
    EXPECT_EQ(idx[0], 2);
    EXPECT_EQ(std::min(idx[1], idx[2]), 0);
    EXPECT_EQ(std::max(idx[1], idx[2]), 1);

    // 2e-5 apart is a real difference and is ordered.
    const double apart[] = {1.00002, 1.0};
    int two[2];
    Sort_Index_By_Double(apart, two, 2);
    EXPECT_EQ(two[0], 1);
    EXPECT_EQ(two[1], 0);
}

TEST(SortIndexByDouble, ChainsOfNearKeysStayInsideTheArray)
{
    // A chain 0, 6e-6, 12e-6, ... makes neighbours equal but the ends
    // unequal: the equality is not transitive. Mixed with far keys in
    // blocks of whole numbers, the sort must still give a permutation and
    // order the blocks; under the address sanitizer any step past the array
    // fails the test.
    const int n = 2000;
    std::vector<double> keys(n);
    for (int i = 0; i < n; ++i) {
        const int block = (i * 7919) % 5;        // whole-number block 0..4
        keys[i] = block + (i % 50) * 6e-6;       // chain inside the block, spread < 3e-4
    }
    std::vector<int> idx(n, -1);
    Sort_Index_By_Double_Dir(n, keys.data(), idx.data(), 0);
    std::vector<int> seen(idx);
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < n; ++i) ASSERT_EQ(seen[i], i);
    for (int i = 1; i < n; ++i)
        EXPECT_GE(static_cast<int>(keys[idx[i - 1]]), static_cast<int>(keys[idx[i]]));
}

TEST(SortIndexByInt, ExactKeysBothDirections)
{
    const int keys[] = {5, -2, 5, 0};
    int idx[4];
    Sort_Index_By_Int(4, keys, idx, 1);
    std::vector<int> sorted;
    for (int i : idx) sorted.push_back(keys[i]);
    EXPECT_EQ(sorted, (std::vector<int>{-2, 0, 5, 5}));
    EXPECT_EQ(idx[0], 1);
    EXPECT_EQ(idx[1], 3);

    Sort_Index_By_Int(4, keys, idx, 0);
    sorted.clear();
    for (int i : idx) sorted.push_back(keys[i]);
    EXPECT_EQ(sorted, (std::vector<int>{5, 5, 0, -2}));
    EXPECT_EQ(idx[3], 1);
}

TEST(IndexSorts, EmptyAndMissingArraysDoNothing)
{
    int idx[2] = {9, 9};
    Sort_Index_By_Double(nullptr, idx, 0);
    Sort_Index_By_Int(-1, nullptr, idx, 1);
    EXPECT_EQ(idx[0], 9);
    // Without keys the indices are still the identity.
    Sort_Index_By_Double_Dir(2, nullptr, idx, 1);
    EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[1], 1);
    Sort_Doubles(0, nullptr, 1);
    EXPECT_EQ(Sort_Unique_Doubles(0, nullptr, 1, 3), 0);
}

TEST(Comparators, SignsAndTolerance)
{
    struct Case {
        double a;
        double b;
        int ascending;  // expected result of Compare_Double_Ascending
    };
    const Case cases[] = {
        {1.0, 2.0, -1},
        {2.0, 1.0, 1},
        {1.0, 1.0, 0},
        {1.0, 1.0000099, 0},  // 9.9e-6 < 1e-5
        {1.0, 1.0000101, -1}, // 1.01e-5 >= 1e-5
        {-3.0, -3.00002, 1},  // -3 is the greater by 2e-5
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compare_Double_Ascending(&c.a, &c.b), c.ascending) << c.a << " " << c.b;
        EXPECT_EQ(Compare_Double_Descending(&c.a, &c.b), -c.ascending) << c.a << " " << c.b;
    }
}

TEST(SortDoubles, BothDirections)
{
    double v[] = {3.0, -1.0, 2.5, 0.0};
    Sort_Doubles(4, v, 1);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{-1.0, 0.0, 2.5, 3.0}));
    Sort_Doubles(4, v, 0);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{3.0, 2.5, 0.0, -1.0}));
}

TEST(SortUniqueDoubles, ComparesWithTheSortedPredecessor)
{
    struct Case {
        std::vector<double> values;
        int ascending;
        int decimals;
        std::vector<double> kept;
    };
    const Case cases[] = {
        // 0.1004 - 0.1 = 0.0004 rounds to 0 at 3 decimals: dropped.
        // 0.2 - 0.1004 = 0.0996 rounds to 0.1: kept.
        {{0.3, 0.1, 0.1004, 0.2}, 1, 3, {0.1, 0.2, 0.3}},
        // Descending: 0.1004 follows 0.2 and is kept, 0.1 is its twin.
        {{0.3, 0.1, 0.1004, 0.2}, 0, 3, {0.3, 0.2, 0.1004}},
        // Steps of 0.0004 each round to 0 against the predecessor, although
        // 0.0012 - 0 would round to 0.001: only the first value stays.
        {{0.0012, 0.0, 0.0008, 0.0004}, 1, 3, {0.0}},
        // The same steps at 4 decimals are all distinct.
        {{0.0012, 0.0, 0.0008, 0.0004}, 1, 4, {0.0, 0.0004, 0.0008, 0.0012}},
        {{5.0}, 1, 2, {5.0}},
        {{2.0, 2.0, 2.0}, 0, 6, {2.0}},
    };
    for (const Case& c : cases) {
        std::vector<double> v = c.values;
        const int kept = Sort_Unique_Doubles(static_cast<int>(v.size()), v.data(), c.ascending,
                                             c.decimals);
        ASSERT_EQ(kept, static_cast<int>(c.kept.size()));
        for (int i = 0; i < kept; ++i) EXPECT_DOUBLE_EQ(v[i], c.kept[i]) << "place " << i;
    }
}

TEST(SortPairs, RunsOfEqualXAreOrderedByY)
{
    struct Case {
        std::vector<double> xs;
        std::vector<double> ys;
        int ascending;
        int decimals;
        std::vector<double> want_x;
        std::vector<double> want_y;
    };
    const Case cases[] = {
        // (1,5), (0,9), (1,2): the x = 1 run is ordered by y.
        {{1, 0, 1}, {5, 9, 2}, 1, 3, {0, 1, 1}, {9, 2, 5}},
        // Descending x; the run is still ordered by y ascending.
        {{1, 0, 1, 2}, {5, 9, 2, 1}, 0, 3, {2, 1, 1, 0}, {1, 2, 5, 9}},
        // A run that reaches the last pair.
        {{5, 7, 7, 7}, {1, 8, 4, 6}, 1, 3, {5, 7, 7, 7}, {1, 4, 6, 8}},
        // 1.0004 and 1.0 differ by 4e-4 (ordered by x) but agree at 3
        // decimals, so y decides: 3 before 7.
        {{1.0004, 1.0, 2.0}, {3, 7, 0}, 1, 3, {1.0004, 1.0, 2.0}, {3, 7, 0}},
        // At 4 decimals they differ and keep the x order.
        {{1.0004, 1.0, 2.0}, {3, 7, 0}, 1, 4, {1.0, 1.0004, 2.0}, {7, 3, 0}},
        {{4}, {1}, 1, 3, {4}, {1}},
    };
    for (const Case& c : cases) {
        std::vector<double> xs = c.xs, ys = c.ys;
        const int before = Tool_Block_Count();
        Sort_Pairs(static_cast<int>(xs.size()), xs.data(), c.ascending, ys.data(), 1, c.decimals);
        EXPECT_EQ(Tool_Block_Count(), before);  // every work block released
        EXPECT_EQ(xs, c.want_x);
        EXPECT_EQ(ys, c.want_y);
    }
}

TEST(SortPairs, WithoutSecondKeyOnlyXDecides)
{
    std::vector<double> xs = {1, 0, 1}, ys = {5, 9, 2};
    Sort_Pairs(3, xs.data(), 1, ys.data(), 0, 3);
    EXPECT_EQ(xs, (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(ys[0], 9);
    // The x = 1 pairs stay whole, in either order.
    EXPECT_EQ(std::min(ys[1], ys[2]), 2);
    EXPECT_EQ(std::max(ys[1], ys[2]), 5);

    Sort_Pairs(0, xs.data(), 1, ys.data(), 1, 3);  // nothing for n = 0
    EXPECT_EQ(xs, (std::vector<double>{0, 1, 1}));
}

}  // namespace
