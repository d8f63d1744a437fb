#include "settings/qt/layout_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "browser/controller.h"
#include "panes/pane_base.h"
#include "window/pane_host.h"
#include "window/widget_geometry.h"

namespace tavimor {

namespace {

QPushButton* button(const char* caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

// The windows of a layout that are open now, as the settings store sees them.
class OpenWindows {
 public:
  explicit OpenWindows(PaneHost& host) {
    windows_[kLayoutMainForm] = add(host.hostWidget(), kMainFormSection, false, mainRecord_);
    for (size_t i = 0; i < kLayoutWindowCount; ++i) {
      if (i == kLayoutMainForm) continue;
      if (TwSheet* pane = host.findPane(FormSectionNames[i])) {
        windows_[i] =
            add(pane->frameWidget(), FormSectionNames[i], true, pane->Placement, [pane] { return pane->Zoomed; });
      }
    }
  }
  const LayoutWindows& windows() const { return windows_; }

 private:
  FormGeometry* add(QWidget& frame, const char* section, bool isPane, const PaneSettings& record,
                    std::function<bool()> zoomed = {}) {
    geometries_.push_back(std::make_unique<WidgetGeometry>(frame, section, isPane, record, std::move(zoomed)));
    return geometries_.back().get();
  }

  PaneSettings mainRecord_;
  std::vector<std::unique_ptr<WidgetGeometry>> geometries_;
  LayoutWindows windows_{};
};

}  // namespace

LayoutPage::LayoutPage(PaneHost& host, QWidget* parent)
    : QWidget(parent), host_(host), layouts_(host.controller().settingsContext()) {
  auto* existing = new QGroupBox(QStringLiteral(" Select Existing Layout "), this);
  lb_layouts = new QListWidget(existing);
  lb_layouts->setObjectName(QStringLiteral("lb_layouts"));
  layoutButton_ = button("Layout Panes", "cb_LayoutPanes", existing);
  updateButton_ = button("Update Layout", "cb_UpdateLayout", existing);
  removeButton_ = button("Remove Layout", "cb_RemoveLayout", existing);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(layoutButton_);
  buttons->addWidget(updateButton_);
  buttons->addWidget(removeButton_);
  buttons->addStretch();
  auto* existingLayout = new QHBoxLayout(existing);
  existingLayout->addWidget(lb_layouts, 1);
  existingLayout->addLayout(buttons);

  auto* saveAs = new QGroupBox(QStringLiteral(" Save Current Layout As "), this);
  sle_LayoutName = new QLineEdit(saveAs);
  sle_LayoutName->setObjectName(QStringLiteral("sle_LayoutName"));
  saveButton_ = button("Save", "cb_SaveLayout", saveAs);
  auto* saveLayout = new QHBoxLayout(saveAs);
  saveLayout->addWidget(sle_LayoutName, 1);
  saveLayout->addWidget(saveButton_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lbl_LayoutStatus"));

  auto* page = new QVBoxLayout(this);
  page->addWidget(existing, 1);
  page->addWidget(saveAs);
  page->addWidget(status_);

  connect(lb_layouts, &QListWidget::itemClicked, this, [this] { lb_layoutsClick(); });
  connect(sle_LayoutName, &QLineEdit::textChanged, this, [this] { sle_LayoutNameChange(); });
  connect(layoutButton_, &QPushButton::clicked, this, [this] { Layout1Click(); });
  connect(updateButton_, &QPushButton::clicked, this, [this] { Update1Click(); });
  connect(removeButton_, &QPushButton::clicked, this, [this] { Remove1Click(); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { Save1Click(); });
}

void LayoutPage::LoadLayoutList() {
  lb_layouts->clear();
  sle_LayoutName->clear();
  std::vector<std::string> names;
  host_.guarded([&] { names = layouts_.LoadLayoutList(); });
  for (const std::string& name : names) lb_layouts->addItem(QString::fromStdString(name));
  for (QPushButton* b : {layoutButton_, removeButton_, saveButton_, updateButton_}) b->setEnabled(false);
}

void LayoutPage::lb_layoutsClick() {
  if (!lb_layouts->currentItem()) return;
  for (QPushButton* b : {layoutButton_, removeButton_, updateButton_}) b->setEnabled(true);
  status_->clear();
}

void LayoutPage::sle_LayoutNameChange() { saveButton_->setEnabled(!sle_LayoutName->text().isEmpty()); }

std::string LayoutPage::selectedName() const {
  QListWidgetItem* item = lb_layouts->currentItem();
  return item ? item->text().toStdString() : std::string();
}

void LayoutPage::showStatus(const std::string& text) {
  if (!text.empty()) status_->setText(QString::fromStdString(text));
}

void LayoutPage::Layout1Click() {
  if (!lb_layouts->currentItem()) return;
  host_.guarded([this] {
    OpenWindows open(host_);
    showStatus(layouts_.LayoutPanes(selectedName(), open.windows()));
  });
}

void LayoutPage::Save1Click() {
  const std::string name = sle_LayoutName->text().toStdString();
  if (name.empty()) return;
  std::string status;
  host_.guarded([&] {
    OpenWindows open(host_);
    status = layouts_.Save(name, open.windows());
  });
  if (status.empty()) return;  // refused: the name stays in the edit for the user to change
  LoadLayoutList();
  showStatus(status);
}

void LayoutPage::Update1Click() {
  if (!lb_layouts->currentItem()) return;
  host_.guarded([this] {
    OpenWindows open(host_);
    showStatus(layouts_.Update(selectedName(), open.windows()));
  });
}

void LayoutPage::Remove1Click() {
  if (!lb_layouts->currentItem()) return;
  std::string status;
  host_.guarded([&] { status = layouts_.Remove(selectedName()); });
  LoadLayoutList();
  showStatus(status);
}

}  // namespace tavimor
