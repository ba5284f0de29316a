/*
 * Reads the four Export... options into ExportSettings, in the struct's field order.
 */
#include "transfer/export_settings.h"

#include "app/settings.h"

namespace mj {

ExportSettings ReadExportSettings(const Settings& settings) {
  return {settings.IsYes("ExportContrib"), settings.IsYes("ExportPrep"),
          settings.IsYes("ExportYield"), settings.IsYes("ExportNutri")};
}

}  // namespace mj
