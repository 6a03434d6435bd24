// The conventions that the web service's replies share.
#pragma once

#include <QString>
#include <optional>

#include "engine/JSONNode.h"
#include "engine/Text.h"

namespace veska {

// The player's new balances. One that is missing, malformed or negative is absent, never zero.
struct BalanceBlock {
  std::optional<Money> chip;
  std::optional<Money> gem;
  std::optional<Money> gold;
  std::optional<int> vippoint;
  std::optional<std::int64_t> vipCollect;  // VIP points ever collected, which set the VIP level

  static BalanceBlock parse(const JSONNode& block);
  // Stores the balances that are present in the player's state. Collected VIP points raise the VIP level to the
  // one whose range holds them, and never lower it.
  void apply() const;
};

// A reply's text, parsed. A failed transfer or an error page is neither succeeded() nor accepted():
//   const WebReply reply(text);
//   if (!reply.succeeded()) return alert(reply.failureText());
//   reply.balances().apply();
class WebReply : public JSONNode {
 public:
  explicit WebReply(const QString& text) : JSONNode(Parse(text)) {}

  // The service answered, whatever it said.
  bool valid() const { return isObject(); }
  std::optional<int> status() const { return (*this)["status"].toInt(); }
  bool succeeded() const { return status() == 1; }
  // For the replies that need no status and report a failure by "code": exchanges, wheels, passwords.
  bool accepted() const { return valid() && code().isEmpty() && status().value_or(1) == 1; }

  QString code() const { return (*this)["code"].text(); }
  QString msg() const { return (*this)["msg"].text(); }
  QString sms() const { return (*this)["sms"].text(); }
  QString message() const { return (*this)["message"].text(); }
  // Whichever of those three texts the reply has, or else advice to check the network.
  QString failureText() const;

  JSONNode data() const { return (*this)["data"]; }
  // From "items", or from "items"."items" as store-purchase reports have it.
  BalanceBlock balances() const;
};

}  // namespace veska
