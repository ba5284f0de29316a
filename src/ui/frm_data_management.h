#pragma once
// "Data Management Tools": housekeeping of the open cookbook (defrag, index
// rebuild, the image library) and the tools that act on every cookbook of a
// folder.
#include <QWidget>

namespace mj {

struct Context;

class frmDataManagement : public QWidget {
  Q_OBJECT

 public:
  frmDataManagement(Context& ctx, QWidget* parent = nullptr);
  ~frmDataManagement() override;

 private:
  QWidget* CookbooksTab();
  QWidget* NutritionTab();

  Context& ctx_;
};

}  // namespace mj
