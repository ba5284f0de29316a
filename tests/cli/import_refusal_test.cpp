// An import file the console cannot take whole makes it exit 1: a
// MasterCook XML export is refused before anything of it is stored.
#include <fstream>

#include "cli/cli_fixture.h"

namespace mj::test {
namespace {

TEST_F(CliTest, ImportOfAnXmlExportIsRefusedAndFails) {
  const std::string book = Book("book", 1);
  const std::string xml = dir.File("toast.mx2");
  std::ofstream(xml, std::ios::binary)
      << "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<mx2 source=\"MasterCook\">\r\n<RTxt><![CDATA[\r\n"
         "     *  Exported from  MasterCook  *\r\n\r\n   Toast\r\n]]></RTxt></mx2>\r\n";
  const CliResult refused = Cli({"import", book, xml});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Holds(refused.err, "is an XML file (MasterCook *.mx2)")) << refused.err;
  EXPECT_FALSE(Holds(refused.out, "stored:")) << refused.out;
  const CliResult list = Cli({"list", book});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_FALSE(Holds(list.out, "Toast")) << list.out;
}

}  // namespace
}  // namespace mj::test
