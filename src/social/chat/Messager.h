// One line of chat as it is shown: its words, its colour and who spoke.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace veska {

struct Messager {
  QString text;
  std::optional<QColor> colour;
  QString UserId;  // empty on a line that leads to nobody
  QString Name;

  // A line of the world or clan chat. A bought colour beats a moderator's, which beats the VIP level's.
  static Messager spoken(const QString& userId, const QString& name, int vip, const QString& message);
  static Messager whispered(const QString& name, const QString& message, bool own);
  static Messager clanEvent(const QString& text);
};

bool isModerator(const QString& name);

}  // namespace veska
