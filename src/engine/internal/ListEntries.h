// The entries of one List, as the model of its view. The view makes rows only for the entries in view and
// gives a row that has scrolled away to the next entry that comes in; each time, the entry's fill gives the
// row its data, its handlers and its components, and what the row held for the entry before ends.
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace veska {

class ListEntries : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  using Fill = std::function<void(const Node& row)>;

  // The list's entries, made the first time they are needed.
  static ListEntries& of(QQuickItem& list);
  static ListEntries* ifMade(QQuickItem& list);

  int count() const { return static_cast<int>(entries.size()); }
  int add(Fill fill);
  int addFirst(Fill fill);
  void replace(int entry, Fill fill);
  void replaceAll(std::vector<Fill> fills);
  void remove(int entry);
  void clear();
  void refill();
  int idAt(int index) const { return index >= 0 && index < count() ? entries[index].id : 0; }
  // Where the entry is in the list, or -1.
  int indexOf(int entry) const;
  QQuickItem* rowOf(int entry) const;
  // The rows that hold an entry, in the entries' order.
  std::vector<QQuickItem*> filledRows() const;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // The list's rows call these as they are given an entry, and as they scroll away or go.
  Q_INVOKABLE void fill(QQuickItem* row, int entry);
  Q_INVOKABLE void release(QQuickItem* row);

 Q_SIGNALS:
  void countChanged();

 private:
  struct Entry {
    int id;
    Fill fill;
  };
  // A row and the entry it holds. Handlers set through the row belong to `life`, which ends as the row lets go.
  struct Filled {
    QPointer<QQuickItem> row;
    int entry;
    std::shared_ptr<char> life;
  };

  using QAbstractListModel::QAbstractListModel;

  const Entry* find(int entry) const;
  void fillNow(Filled& filled);
  static void letGo(Filled& filled, bool leavesEntry);

  std::vector<Entry> entries;
  std::list<Filled> filled;  // a fill may add rows while another is being filled
  // Entries added at the end take ids above every other, those added at the start ids below.
  int lastId = 0;
  int firstId = 0;
};

}  // namespace veska
