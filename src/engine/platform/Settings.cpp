/*
 * Turns INI text into a Settings object and refuses whatever it does not understand. IniValues
 * first splits the text into a map by section and key, then one reader for each group of sections
 * takes its values out, checking each against a Shape. Whatever is left in the map at the end is
 * an unknown setting and an error. Problems surface as SettingsError, to which load() adds the
 * path of the file.
 */
#include "engine/platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

#include "engine/platform/Files.h"

namespace veska {
namespace {

// What a value must look like, and how to say so.
struct Shape {
  const char* pattern;
  const char* description;
};

constexpr Shape kAnyText{".*", "text"};
constexpr Shape kSwitch{"true|false", "true or false"};
// Exactly one slash may follow the host and nothing after it, while kOrigin refuses even that
// slash.
constexpr Shape kBaseAddress{R"(https?://[^/\s]+/)", "http:// or https://, a host and one closing /"};
constexpr Shape kAddress{R"(https?://[^/\s]\S*)", "an http:// or https:// address"};
constexpr Shape kHost{R"([\w.:-]+)", "a host name without scheme or path"};
constexpr Shape kOrigin{R"(https?://[\w.:-]+)", "http:// or https:// and a host, without a path"};
// The pattern alone lets through up to 99999, so readGameServer also compares with kLastPort.
constexpr Shape kPort{R"([1-9]\d{0,4})", "a port from 1 to 65535"};
constexpr Shape kClientKey{"[A-Za-z0-9]{64}", "64 letters and digits"};
constexpr Shape kIdentifier{R"(\w+(\.\w+)*)", "words joined by dots"};
constexpr Shape kPhoneNumber{R"(\+?\d[\d .-]*)", "a phone number"};
constexpr int kLastPort = 65535;

// The file's values by "section.key". Each is taken once, so what remains is unknown.
class IniValues {
 public:
  explicit IniValues(const QString& ini) {
    QString section;
    int lineNumber = 0;
    for (const QString& rawLine : ini.split('\n')) {
      ++lineNumber;
      // Trimming also drops the carriage return of files with Windows line ends.
      const QString line = rawLine.trimmed();
      if (line.isEmpty() || line.startsWith('#') || line.startsWith(';')) continue;
      if (line.startsWith('[') && line.endsWith(']')) {
        section = line.mid(1, line.size() - 2).trimmed();
      } else if (line.indexOf('=') > 0) {
        // Only the first equals sign divides the line: in section web, "a = b=c" gives the name
        // "web.a" and the value "b=c". A key above the first section gets a name that starts with
        // a dot, which no reader takes, so it is rejected in the end.
        add(section + '.' + line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
      } else {
        throw SettingsError(QString("line %1 is neither [section] nor key = value").arg(lineNumber));
      }
    }
  }

  // The fallback stands in for a value that is absent or empty.
  QString take(const QString& name, Shape shape, const QString& fallback = {}) {
    // Extracting removes the entry even when its value is empty, so a known setting left blank
    // does not count as unknown later.
    const auto entry = values.extract(name);
    // The fallback is returned without being checked against the shape.
    if (!entry || entry.mapped().isEmpty()) return fallback;
    // Anchoring makes the pattern cover the whole value, alternatives included, so "trueish" is no
    // switch.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QString(shape.pattern)));
    if (!pattern.match(entry.mapped()).hasMatch()) throw SettingsError(name + " must be " + shape.description);
    return entry.mapped();
  }

  QString require(const QString& name, Shape shape) {
    // Blank and absent look the same here, as take() returns the empty fallback for both.
    const QString value = take(name, shape);
    if (value.isEmpty()) throw SettingsError(name + " is missing");
    return value;
  }

  // The value that the field already holds is its default, so an absent switch changes nothing.
  void takeSwitch(const QString& name, bool& value) { value = take(name, kSwitch, value ? "true" : "false") == "true"; }

  void rejectTheRest() const {
    // The map is sorted, so the error names the alphabetically first leftover, not the first in
    // the file.
    if (!values.empty()) throw SettingsError(values.begin()->first + " is not a setting");
  }

 private:
  void add(const QString& name, const QString& value) {
    // emplace keeps the first value and reports the clash, even when both values are equal or
    // blank.
    if (!values.emplace(name, value).second) throw SettingsError(name + " is given twice");
  }

  std::map<QString, QString> values;
};

void readWeb(IniValues& ini, Settings& result) {
  result.webAddress = ini.require("web.address", kBaseAddress);
  result.clientKey = ini.require("web.client_key", kClientKey);
  result.defaultAvatar = ini.take("web.default_avatar", kAddress);
  result.probePage = ini.take("web.probe_page", kAddress);
  result.resultsFeed = ini.take("web.results_feed", kAddress);
}

void readApplication(IniValues& ini, Settings& result) {
  result.applicationId = ini.take("application.id", kIdentifier, result.applicationId);
  // Any text passes the shape, as gateNamed() is the real check; it compares exactly, so "kestra"
  // fails where "Kestra" is found.
  const auto gate = gateNamed(ini.take("application.gate", kAnyText, gateName(result.gate)));
  if (!gate) {
    throw SettingsError("application.gate must be one of " +
                        QStringList(kGateNames.begin(), kGateNames.end()).join(", "));
  }
  result.gate = *gate;
  result.versionText = ini.take("application.version_text", kAnyText, result.versionText);
  result.dataFolder = ini.take("application.data_folder", kAnyText);
  ini.takeSwitch("application.desktop_edition", result.desktopEdition);
  ini.takeSwitch("application.shop_from_service", result.shopFromService);
  ini.takeSwitch("application.tournaments", result.tournaments);
}

void readGameServer(IniValues& ini, Settings& result) {
  // Has to be read before the host and port, since it decides whether they may be missing.
  ini.takeSwitch("game_server.online", result.online);
  const auto read = [&](const QString& name, Shape shape) {
    return result.online ? ini.take(name, shape) : ini.require(name, shape);
  };
  result.testHost = read("game_server.test_host", kHost);
  // A missing port is an empty text, which toInt() turns into 0.
  result.testPort = read("game_server.test_port", kPort).toInt();
  if (result.testPort > kLastPort) throw SettingsError(QString("game_server.test_port must be ") + kPort.description);
}

void readOutsideServices(IniValues& ini, Settings& result) {
  result.hotline = ini.take("links.hotline", kPhoneNumber);
  result.fanPage = ini.take("links.fan_page", kAddress);
  result.storeAddress = ini.take("links.store", kOrigin);
  ini.takeSwitch("store.sandbox", result.sandboxStore);
  ini.takeSwitch("video.sandbox", result.sandboxVideo);
  result.videoGameId = ini.take("video.game_id", kAnyText);
}

}  // namespace

Settings Settings::parse(const QString& ini) {
  IniValues values(ini);
  Settings result;
  readWeb(values, result);
  readApplication(values, result);
  readGameServer(values, result);
  readOutsideServices(values, result);
  // Has to follow every reader, or settings not yet taken would be reported as unknown.
  values.rejectTheRest();
  return result;
}

Settings Settings::load(const QString& path) {
  const auto bytes = readFile(path);
  if (!bytes) throw SettingsError(path + ": the configuration file cannot be read");
  try {
    Settings result = parse(QString::fromUtf8(*bytes));
    // A relative folder counts from the configuration file, not from the working directory: "data"
    // beside /etc/veska.ini becomes /etc/data. An absolute one stays as it is, and an empty one
    // must stay empty to mean the usual place.
    if (!result.dataFolder.isEmpty()) result.dataFolder = QFileInfo(path).dir().absoluteFilePath(result.dataFolder);
    return result;
  } catch (const SettingsError& error) {
    throw SettingsError(path + ": " + error.what());
  }
}

}  // namespace veska
