/*
 * Keeps an ordered set of fills under int ids and tracks which row currently holds which id.
 * Changes to the entries are announced to the view through the model signals; the view's rows
 * answer with fill() and release(), which keep `filled` up to date. Both fill() and refills of a
 * held entry end in fillNow(), which first lets go of what the row had and then runs the entry's
 * fill under a new `life`.
 */
#include "engine/internal/ListEntries.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/internal/PictureItem.h"
#include "engine/internal/Registry.h"
#include "engine/internal/SignalRelay.h"

namespace veska {
namespace {

constexpr int kEntryRole = Qt::UserRole;
constexpr auto kProperty = "entries";

}  // namespace

ListEntries* ListEntries::ifMade(QQuickItem& list) {
  return qobject_cast<ListEntries*>(list.property(kProperty).value<QObject*>());
}

// The list is the parent of the model, so the model is deleted with it; the property lets later
// calls find the same one.
ListEntries& ListEntries::of(QQuickItem& list) {
  if (ListEntries* made = ifMade(list)) return *made;
  auto* made = new ListEntries(&list);
  list.setProperty(kProperty, QVariant::fromValue<QObject*>(made));
  return *made;
}

// Entries keep their order and take ids that keep it, so the entries are sorted by id.
const ListEntries::Entry* ListEntries::find(int entry) const {
  // Adding twice and then once at the start gives the ids -1, 1, 2, still ascending. No entry gets
  // 0, so idAt() can return it for "none".
  const auto found = std::ranges::lower_bound(entries, entry, {}, &Entry::id);
  return found != entries.end() && found->id == entry ? &*found : nullptr;
}

int ListEntries::indexOf(int entry) const {
  const Entry* found = find(entry);
  return found ? static_cast<int>(found - entries.data()) : -1;
}

int ListEntries::add(Fill fill) {
  const int at = count();
  beginInsertRows({}, at, at);
  entries.push_back({++lastId, std::move(fill)});
  endInsertRows();
  Q_EMIT countChanged();
  return lastId;
}

int ListEntries::addFirst(Fill fill) {
  beginInsertRows({}, 0, 0);
  entries.insert(entries.begin(), {--firstId, std::move(fill)});
  endInsertRows();
  Q_EMIT countChanged();
  return firstId;
}

void ListEntries::replace(int entry, Fill fill) {
  const int at = indexOf(entry);
  if (at < 0) return;
  entries[at].fill = std::move(fill);
  for (Filled& shown : filled) {
    if (shown.entry == entry && shown.row) fillNow(shown);
  }
}

// With five entries and three fills, the first three keep their ids and are refilled, and the last
// two go. With three entries and five fills, two are added at the end.
void ListEntries::replaceAll(std::vector<Fill> fills) {
  const std::size_t kept = std::min(fills.size(), entries.size());
  for (std::size_t at = 0; at < kept; ++at) replace(entries[at].id, std::move(fills[at]));
  while (entries.size() > fills.size()) remove(entries.back().id);
  for (std::size_t at = kept; at < fills.size(); ++at) add(std::move(fills[at]));
}

void ListEntries::remove(int entry) {
  const int at = indexOf(entry);
  if (at < 0) return;
  beginRemoveRows({}, at, at);
  entries.erase(entries.begin() + at);
  endRemoveRows();
  Q_EMIT countChanged();
}

void ListEntries::clear() {
  // An empty list would otherwise announce the removal of rows 0 to -1.
  if (entries.empty()) return;
  beginRemoveRows({}, 0, count() - 1);
  entries.clear();
  // `filled` is emptied first, so a row that calls release() from here on finds no record and
  // nothing is let go twice.
  for (Filled& shown : std::exchange(filled, {})) letGo(shown, true);
  endRemoveRows();
  Q_EMIT countChanged();
}

void ListEntries::refill() {
  for (Filled& shown : filled) {
    if (shown.row) fillNow(shown);
  }
}

QQuickItem* ListEntries::rowOf(int entry) const {
  const auto shown = std::ranges::find(filled, entry, &Filled::entry);
  return shown == filled.end() ? nullptr : shown->row.data();
}

std::vector<QQuickItem*> ListEntries::filledRows() const {
  std::vector<std::pair<int, QQuickItem*>> rows;
  for (const Filled& shown : filled) {
    if (shown.row) rows.emplace_back(shown.entry, shown.row);
  }
  // `filled` is in the order in which rows were first given entries; sorting by id restores the
  // list's order.
  std::ranges::sort(rows);
  std::vector<QQuickItem*> sorted;
  for (const auto& [entry, row] : rows) sorted.push_back(row);
  return sorted;
}

QVariant ListEntries::data(const QModelIndex& index, int role) const {
  if (role != kEntryRole || index.row() < 0 || index.row() >= count()) return {};
  return entries[index.row()].id;
}

QHash<int, QByteArray> ListEntries::roleNames() const { return {{kEntryRole, "entry"}}; }

void ListEntries::fill(QQuickItem* row, int entry) {
  if (!row) return;
  // Drops the records of rows that have been destroyed, whose pointers have turned null.
  filled.remove_if([](const Filled& shown) { return !shown.row; });
  auto shown = std::ranges::find(filled, row, [](const Filled& each) { return each.row.data(); });
  // A row given the entry it already holds keeps its handlers and state; only replace() and
  // refill() run the fill again.
  if (shown != filled.end() && shown->entry == entry) return;
  if (shown == filled.end()) {
    shown = filled.insert(filled.end(), {row, entry, nullptr});
  } else {
    letGo(*shown, true);
    shown->entry = entry;
  }
  fillNow(*shown);
}

void ListEntries::release(QQuickItem* row) {
  const auto shown = std::ranges::find(filled, row, [](const Filled& each) { return each.row.data(); });
  if (shown == filled.end()) return;
  // The record leaves `filled` before the row lets go, so rowOf() no longer finds the row by then.
  Filled gone = std::move(*shown);
  filled.erase(shown);
  letGo(gone, true);
}

void ListEntries::fillNow(Filled& shown) {
  letGo(shown, false);
  const Entry* entry = find(shown.entry);
  if (!entry || !entry->fill) return;
  shown.life = std::make_shared<char>();
  // Changing `entries` can move or destroy the stored function while it runs, and leaves `entry`
  // dangling; the copy outlives both.
  const Fill fill = entry->fill;  // the fill may change the entries
  const Node row(shown.row, shown.life);
  guarded([&] { fill(row); });
}

// Ends what the row held for its entry: handlers and components, and its downloads as it leaves the entry, which
// a refill of the same entry may let finish.
void ListEntries::letGo(Filled& shown, bool leavesEntry) {
  shown.life.reset();
  QQuickItem* row = shown.row;
  if (!row) return;
  registry().release(row);
  for (SignalRelay* relay : row->findChildren<SignalRelay*>()) relay->setHandler({});
  if (!leavesEntry) return;
  for (PictureItem* picture : row->findChildren<PictureItem*>()) picture->dropDownload();
}

}  // namespace veska
