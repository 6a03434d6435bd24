#include "standin/frame/Json.h"

#include <QFile>
#include <map>

// Naming the resource keeps the linker from dropping it; the macro works only outside a namespace.
static void linkCatalogues() { Q_INIT_RESOURCE(catalogues); }

namespace veska::standin {

const Json& catalogue(const QString& path) {
  static std::map<QString, Json> parsed;
  if (const auto found = parsed.find(path); found != parsed.end()) return found->second;

  linkCatalogues();
  QFile file(":/standin/" + path);
  if (!file.open(QFile::ReadOnly)) throw std::invalid_argument("No catalogue " + path.toStdString());
  return parsed.emplace(path, Json::parse(file.readAll().toStdString())).first->second;
}

}  // namespace veska::standin
