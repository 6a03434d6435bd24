// Small helpers for texts and lists.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/Random.h"

namespace veska::Extensions {

QString TOBase64(const QString& text);
// What is not base64 comes back as it is.
QString FromBase64(const QString& text);

// Replaces in every text, then keeps the first of equal results.
QStringList Repace(QStringList texts, const QString& before, const QString& after);

// Drops elements at random until at most `number` are left, in their old order.
template <class T>
std::vector<T>& Random(std::vector<T>& list, std::size_t number) {
  while (list.size() > number) list.erase(list.begin() + veska::Random::range(0, static_cast<int>(list.size())));
  return list;
}

// A grid's rows, one after the other.
template <class T>
std::vector<T> ToArray(const std::vector<std::vector<T>>& grid) {
  std::vector<T> list;
  for (const auto& row : grid) list.insert(list.end(), row.begin(), row.end());
  return list;
}

// A list cut into rows of equal length; the last is filled up with default values.
template <class T>
std::vector<std::vector<T>> ToArray(const std::vector<T>& list, std::size_t columns) {
  if (columns == 0) return std::vector<std::vector<T>>(1);
  std::vector<std::vector<T>> grid((list.size() + columns - 1) / columns, std::vector<T>(columns));
  for (std::size_t i = 0; i < list.size(); ++i) grid[i / columns][i % columns] = list[i];
  return grid;
}

}  // namespace veska::Extensions
