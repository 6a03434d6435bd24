/*
 * Checks how ini text becomes Settings, through load for files and parse for bare text, and how a
 * fault comes back as a SettingsError.
 */
#include "engine/platform/Settings.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "engine/platform/Files.h"

namespace veska {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const QString kLeast = "[web]\naddress = http://127.0.0.1:8080/\nclient_key = " + QString(64, 'k') + "\n";

TEST(Settings, TheExampleFileLoads) {
  const Settings example = Settings::load(VESKA_SOURCE_FOLDER "/veska.example.ini");
  EXPECT_EQ(example.webAddress, "https://games.example.com/");
  EXPECT_EQ(example.testPort, 9933);
  EXPECT_FALSE(example.sandboxStore || example.sandboxVideo);
}

TEST(Settings, ValuesAreTakenAsWrittenAndTheDataFolderLiesBesideTheFile) {
  const QTemporaryDir folder;
  // Mixes both kinds of line ending and puts ; , # and = inside a value, where none of them may
  // cut it short.
  const QString more = "[application]\r\ngate=r46\r\ndata_folder=saves\r\n[links]\nfan_page=https://a.test/?b=1;c,d#e";
  ASSERT_TRUE(replaceFile(folder.filePath("a.ini"), (kLeast + more).toUtf8()));
  const Settings loaded = Settings::load(folder.filePath("a.ini"));
  EXPECT_EQ(loaded.gate, Gate::r46);
  EXPECT_EQ(loaded.fanPage, "https://a.test/?b=1;c,d#e");
  EXPECT_EQ(loaded.dataFolder, folder.filePath("saves"));
}

TEST(Settings, AFaultIsNamedInOneLineWithoutItsValue) {
  // The first four texts leave out kLeast because they test the required settings themselves; the
  // others add one fault to it. An unknown name is a fault too, and 65536 is one more than the
  // highest port.
  for (const auto& [ini, named] : std::vector<std::pair<QString, const char*>>{
           {"", "web.address is missing"},
           {"[web]\naddress = http://host", "web.address must be"},
           {"[web]\naddress = file:///", "web.address must be"},
           {"[web]\naddress = http://host/\nclient_key = SECRET", "web.client_key must be"},
           {kLeast + "SECRET", "line 4"},
           {kLeast + "address = http://other/", "web.address is given twice"},
           {kLeast + "clientkey = SECRET", "web.clientkey is not a setting"},
           {kLeast + "[application]\ngate = kestra", "application.gate must be"},
           {kLeast + "[application]\nid = ../up", "application.id must be"},
           {kLeast + "[store]\nsandbox = yes", "store.sandbox must be"},
           {kLeast + "[links]\nstore = store.example.com", "links.store must be"},
           {kLeast + "[links]\nstore = https://store.example.com/apps", "links.store must be"},
           {kLeast + "[game_server]\nonline = false", "game_server.test_host is missing"},
           {kLeast + "[game_server]\ntest_port = 65536", "game_server.test_port must be"},
       }) {
    // The message must name the setting or line but never repeat the text, since a mistyped line
    // may hold the client key.
    EXPECT_THAT([&] { Settings::parse(ini); },
                ThrowsMessage<SettingsError>(AllOf(HasSubstr(named), Not(HasSubstr("SECRET")), Not(HasSubstr("\n")))));
  }
  EXPECT_THAT([] { Settings::load("/no/such.ini"); }, ThrowsMessage<SettingsError>(HasSubstr("/no/such.ini")));
}

}  // namespace
}  // namespace veska
