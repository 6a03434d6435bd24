#include "protocol/Message.h"

#include <QCryptographicHash>

namespace veska::protocol {

Message extensionRequest(const QString& command, const ParamObject& params, int roomId) {
  return {MessageId::Extension,
          ParamObject().Put(key::kCommand, command).Put(key::kRoom, roomId).Put(key::kParams, params)};
}

Message extensionResponse(const QString& command, const ParamObject& params, int roomId) {
  Message message{MessageId::Extension, ParamObject().Put(key::kCommand, command).Put(key::kParams, params)};
  if (roomId != kNoRoom) message.body.Put(key::kRoom, roomId);
  return message;
}

Message refusal(MessageId request, std::int16_t code, const QStringList& texts) {
  return {request, ParamObject().Put(key::kErrorCode, code).Put(key::kErrorTexts, texts)};
}

QString passwordDigest(const QString& connectionToken, const QString& password) {
  if (password.isEmpty()) return "";
  return QCryptographicHash::hash((connectionToken + password).toUtf8(), QCryptographicHash::Md5).toHex();
}

}  // namespace veska::protocol
