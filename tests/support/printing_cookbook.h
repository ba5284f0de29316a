#pragma once
// A list cookbook for the windows that print: the shipped settings and a
// recording printer behind a print engine.
#include <string>

#include "app/settings.h"
#include "base/paths.h"
#include "print/print_engine.h"
#include "support/list_cookbook.h"
#include "support/recording_print_device.h"

namespace mj::test {

class PrintingCookbook : public ListCookbook {
 public:
  explicit PrintingCookbook(int count, const ListRecipeFn& recipeOf = {})
      : ListCookbook(count, recipeOf) {
    CopyFile(std::string(MARJOLET_DATA_DIR) + "/mjt.ini", state.folders.Ini());
    ReadSettings(state.folders.Ini(), state.settings, ui);
    engine.InitPrinterFont();
    ui.messages.clear();
  }

  RecordingPrintDevice printer;
  PrintEngine engine{state.settings, ui, clock, &printer};
};

}  // namespace mj::test
