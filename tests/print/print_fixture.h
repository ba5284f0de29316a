#pragma once
// A print engine over a recording printer, with the page setup in memory.
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "print/print_engine.h"
#include "support/recording_print_device.h"
#include "support/recording_shell.h"
#include "support/scripted_ui.h"

namespace mj::test {

class PrintTest : public ::testing::Test {
 protected:
  PrintTest() {
    SetMargins("in", "1", "1", "1");
    settings.Set("FontName", "Courier New");
    settings.Set("FontSize", "10");
    settings.Set("FontBold", "False");
    settings.Set("FontItalic", "False");
  }
  void SetMargins(const std::string& unit, const std::string& left, const std::string& top,
                  const std::string& bottom) {
    settings.Set("MarginUnit", unit);
    settings.Set("LeftMargin", left);
    settings.Set("TopMargin", top);
    settings.Set("BottomMargin", bottom);
  }
  // The engine with the saved font applied.
  PrintEngine& Ready() {
    engine.InitPrinterFont();
    return engine;
  }

  Settings settings;
  ScriptedUi ui;
  FixedClock clock;
  RecordingPrintDevice printer;
  PrintEngine engine{settings, ui, clock, &printer};
};

}  // namespace mj::test
