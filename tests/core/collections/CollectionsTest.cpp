/*
 * Fixes the behaviour of the collections that callers may lean on: the order of items, the exact
 * error texts, growth of the capacity, and which changes end a running enumeration. The last two
 * tests hand items from a producer thread to the test's own thread and check that none is lost or
 * reordered.
 */
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "core/collections/BlockingCollection.h"
#include "core/collections/Deque.h"
#include "core/collections/DictionaryView.h"
#include "core/collections/ExtendedIList.h"
#include "core/collections/ListView.h"
#include "core/collections/SortedTable.h"

namespace game {
namespace {

// Compares the whole message, so a changed wording fails the test.
auto Fails(const char* message) { return testing::ThrowsMessage<engine::Error>(testing::StrEq(message)); }
std::string Joined(const auto& items) { return ExtendedString::JoinEx(" ", items); }

TEST(Deque, KeepsItsOrderWhileItWrapsAndGrows) {
  Deque<int> deque(4);
  for (const int item : {1, 2, 3, 4}) deque.PushBack(item);
  deque.PopFront();
  EXPECT_EQ(deque.PopFront(), 2);
  // Items 5 and 6 wrap into slots 0 and 1, behind 3 and 4 in slots 2 and 3.
  for (const int item : {5, 6}) deque.PushBack(item);
  // Removing 3 moves the later items back by one slot: 4 to slot 2, 5 to 3 and 6 to 0. The head
  // stays at 2, and the tail goes from 2 to 1.
  deque.RemoveAt(0);
  EXPECT_EQ(deque.ToString(), "Count=3, _capacity=4, _head=2, _tail=1\n     items=[4, 5, 6]");
  // 7 fills the last slot and 8 forces the growth, which lays the items out again from slot 0.
  for (const int item : {7, 8}) deque.PushBack(item);
  EXPECT_EQ(deque.ToString(), "Count=5, _capacity=8, _head=0, _tail=5\n     items=[4, 5, 6, 7, 8]");
  // Reading one past the five items, but within the capacity of 8, gives a default value. RemoveAt
  // checks against the count instead.
  EXPECT_EQ(deque[5], 0);
  EXPECT_THAT([&] { deque.RemoveAt(5); }, Fails("index is out of range."));

  std::vector<int> array(6);
  // Five items from position 1 just fit into six places; from position 2 they would need seven.
  deque.CopyTo(array, 1);
  EXPECT_EQ(Joined(array), "0 4 5 6 7 8");
  EXPECT_THROW(deque.CopyTo(array, 2), engine::Error);
  // 556 is 300 + 256, so a large capacity is not doubled as the step from 4 to 8 was.
  EXPECT_EQ(ArrayTools::EnsureCapacity(300, 0), 556);
}

TEST(Deque, EvenAFailedPopEndsAnEnumeration) {
  Deque<int> deque;
  auto enumerator = deque.GetEnumerator();
  // The pop fails on the empty deque but still counts as a change, which invalidates the
  // enumerator.
  EXPECT_THROW(deque.PopBack(), engine::Error);
  EXPECT_THAT([&] { enumerator.MoveNext(); }, Fails("Invalid queue version"));
  deque.PushBack(1);
  const auto growWhileWalking = [&] {
    // Each item adds another, so without the version check this loop would not end.
    for (const int item : deque) deque.PushBack(item);
  };
  EXPECT_THAT(growWhileWalking, Fails("Invalid Deque version"));
}

TEST(SortedTable, KeepsKeysInOrderAndSaysWhatIsWrong) {
  SortedTable<int, std::string> table;
  for (const int key : {5, 1, 3}) table.Add(key, "v" + std::to_string(key));
  EXPECT_EQ(Joined(table.Values()), "v1 v3 v5");
  // Key 4 belongs at position 2, and a miss gives the complement: ~2 is -3.
  EXPECT_EQ(table.IndexOfKey(4), -3);
  EXPECT_THAT([&] { table.Add(3, "new"); }, Fails("Find duplicated key=3, newValue=new, oldValue=v3"));
  EXPECT_THAT([&] { table[4]; }, Fails("key =4"));
  EXPECT_THAT([&] { table.Values()[-1]; }, Fails("[ValueList.get_Item()] index=-1, count=3"));
  EXPECT_THAT([&] { table.setCapacity(2); }, Fails("New capacity is smaller than already."));

  // Appending skips the sorting, so the order is 1 3 5 4 2 until _Sort runs.
  table._Append(4, "");
  table._Append(2, "");
  auto keys = table.Keys().GetEnumerator();
  table._Sort();
  // Neither sorting nor a removal that matches nothing ends the enumeration begun above; the
  // removal of 4 and 2 does.
  EXPECT_EQ(table.RemoveAll([](int key, auto&) { return key > 9; }), 0);
  EXPECT_TRUE(keys.MoveNext());
  EXPECT_EQ(table.RemoveAll([](int key, auto&) { return key % 2 == 0; }), 2);
  EXPECT_THAT([&] { keys.MoveNext(); }, Fails("Invalid table version"));
  EXPECT_EQ(Joined(table.Keys()), "1 3 5");
  // The five items had grown the table to 8. Removing leaves the capacity alone until it is
  // trimmed.
  EXPECT_EQ(table.Capacity(), 8);
  table.TrimExcess();
  EXPECT_EQ(table.ToString(), "[SortedTable] Capacity= 3, Count= 3");
}

TEST(DictionaryView, ListsPairsInTheOrderTheyCame) {
  DictionaryView<std::string, int> view;
  // The values are the counts before each addition: z=0, a=1, m=2, b=3. Setting z again changes
  // its value but keeps its place, so the sum below is 9 + 3.
  for (const char* key : {"z", "a", "m", "b"}) view.Add(key, view.Count());
  view.Set("z", 9);
  EXPECT_TRUE(view.Remove("a"));
  EXPECT_EQ(Joined(view.Keys()), "z m b");
  EXPECT_EQ(view["z"] + view["b"], 12);
  EXPECT_THROW(view.Add("m", 0), engine::Error);
  EXPECT_THROW(view["a"], engine::Error);
}

TEST(ListView, SortsSearchesAndChecksPositions) {
  ListView<int> list(std::vector{1, 7, 3, 7});
  const auto descending = [](int a, int b) { return b - a; };
  list.Sort(descending);
  EXPECT_EQ(list.BinarySearch(3, descending), 2);
  // The sorted list is 7 7 3 1, so 2 would go to position 3.
  EXPECT_EQ(list.BinarySearch(2, descending), ~3);
  EXPECT_EQ(list.LastIndexOf(7), 1);
  EXPECT_THROW(list.RemoveRange(3, 2), engine::Error);
  EXPECT_THROW(list.RemoveAt(4), engine::Error);
  // Takes out the second 7 and the 3. The result also shows that the failed removals above changed
  // nothing.
  list.RemoveRange(1, 2);
  EXPECT_EQ(Joined(list), "7 1");
}

TEST(BlockingCollection, HandsOverEverythingInOrder) {
  BlockingCollection<int> queue;
  // Declared after the queue, so the thread is joined before the queue is destroyed.
  const std::jthread producer([&] {
    for (int item = 0; item < 500; ++item) queue.Add(item);
  });
  std::vector<int> items;
  while (items.size() < 500) ASSERT_TRUE(queue.TryTake(items));
  EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
}

TEST(ExtendedIList, MovesEverythingToTheEndWhileAThreadAddsMore) {
  std::mutex locker;
  std::vector<int> source;
  std::vector<int> destination{-1};
  // An empty source moves nothing and leaves the destination as it was.
  EXPECT_EQ(ExtendedIList::MoveToEx(source, destination, locker), 0);
  EXPECT_THAT(destination, testing::ElementsAre(-1));

  destination.clear();
  std::jthread producer([&] {
    for (int item = 0; item < 2000; ++item) {
      const std::scoped_lock lock(locker);
      source.push_back(item);
    }
  });
  int moved = 0;
  while (moved < 2000) moved += ExtendedIList::MoveToEx(source, destination, locker);
  // After the join the source can be read without the lock.
  producer.join();
  EXPECT_TRUE(source.empty());
  ASSERT_EQ(destination.size(), 2000);
  for (int item = 0; item < 2000; ++item) ASSERT_EQ(destination[item], item);
}

}  // namespace
}  // namespace game
