// The main window's menus: the menu tree with one action per command, the
// option and location commands, the help at the topic of the menu it is
// asked from, and the end of the program with the settings it keeps.
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>

#include "calendar_ui/help_window.h"
#include "calendar_ui/main_menus.h"
#include "calendar_ui/main_window.h"
#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/fonts.h"
#include "core/settings.h"

namespace ui {

void FrmCalendar::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setFont(UiFont(FontFace::Sans, 8.25, FontWeight::Regular));
    // Greyed commands in the system's grey text, which stays legible on the
    // window's light grey.
    QPalette barPalette = bar->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        barPalette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    bar->setPalette(barPalette);
    bar->installEventFilter(this);
    MainMenus& m = menus_;
    m.dstGroup = new QActionGroup(this);
    m.mouseGroup = new QActionGroup(this);
    m.pangleGroup = new QActionGroup(this);
    m.dlocGroup = new QActionGroup(this);
    for (QActionGroup* g : {m.dstGroup, m.mouseGroup, m.pangleGroup, m.dlocGroup})
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    // The menus open at each depth while the tree is walked.
    std::array<QMenu*, 3> open{};
    const std::vector<MenuItemSpec>& tree = MainMenuTree();
    for (size_t k = 0; k < tree.size(); ++k) {
        const MenuItemSpec& item = tree[k];
        QWidget* holder = item.depth == 0 ? static_cast<QWidget*>(bar)
                                          : static_cast<QWidget*>(open[item.depth - 1]);
        QAction* action = nullptr;
        if (item.submenu != Submenu::None) {
            auto* menu = new QMenu(item.caption, holder);
            menu->setObjectName(item.name);
            menu->installEventFilter(this);
            open[static_cast<size_t>(item.depth)] = menu;
            KeepSubmenu(menu, item.submenu);
            action = menu->menuAction();
            holder->addAction(action);
        } else {
            action = new QAction(item.caption, holder);
            holder->addAction(action);
        }
        action->setObjectName(item.name);
        action->setProperty("menuIndex", static_cast<int>(k));
        action->setProperty("helpContext", item.helpContext);
        action->setEnabled(item.enabled);

        action->setCheckable(item.checkable);
        BindMenuItem(action, item.command, item.index);
    }
}

void FrmCalendar::KeepSubmenu(QMenu* menu, Submenu which) {
    struct Kept {
        Submenu which;
        QMenu* MainMenus::*member;
    };
    static constexpr Kept kKept[] = {
        {Submenu::Functions, &MainMenus::functions},
        {Submenu::Options, &MainMenus::options},
        {Submenu::TimeFormats, &MainMenus::timeFormats},
        {Submenu::Mouse, &MainMenus::mice},
        {Submenu::PAngle, &MainMenus::pan},
        {Submenu::Locations, &MainMenus::locations},
        {Submenu::SelectLocation, &MainMenus::selectLocation},
        {Submenu::EditLocation, &MainMenus::editLocation},
        {Submenu::Help, &MainMenus::help},
    };
    for (const Kept& k : kKept)
        if (k.which == which) menus_.*k.member = menu;
}

void FrmCalendar::BindMenuItem(QAction* action, MenuCommand command, int index) {
    using Handler = void (FrmCalendar::*)();
    using IndexHandler = void (FrmCalendar::*)(int);
    // A command of its own: the member that keeps its item and its handler.
    struct Plain {
        MenuCommand command;
        QAction* MainMenus::*item;
        Handler handler;
    };
    static constexpr Plain kPlain[] = {
        {MenuCommand::Exit, &MainMenus::mnuExit, &FrmCalendar::mnuExit_Click},
        {MenuCommand::DataBase, &MainMenus::RunDataBase, &FrmCalendar::RunDataBase_Click},
        {MenuCommand::Yearly, &MainMenus::mnuyearly, &FrmCalendar::mnuyearly_Click},
        {MenuCommand::Print, &MainMenus::PrintCalendar, &FrmCalendar::PrintCalendar_Click},
        {MenuCommand::Glance, &MainMenus::AtAGlance, &FrmCalendar::AtAGlance_Click},
        {MenuCommand::Table, &MainMenus::ShowList, &FrmCalendar::ShowList_Click},
        {MenuCommand::HelpContents, &MainMenus::HelpContents, &FrmCalendar::HelpContents_Click},
        {MenuCommand::About, &MainMenus::MnuAbout, &FrmCalendar::MnuAbout_Click},
    };
    // The items of an array: the array they are kept in, their exclusive
    // group (none for Edit A Location) and their handler.
    MainMenus& m = menus_;
    struct Array {
        MenuCommand command;
        QAction** items;
        QActionGroup* group;
        IndexHandler handler;
    };
    const Array kArrays[] = {
        {MenuCommand::Dst, m.DST.data(), m.dstGroup, &FrmCalendar::DST_Click},
        {MenuCommand::Mouse, m.Mouse.data(), m.mouseGroup, &FrmCalendar::Mouse_Click},
        {MenuCommand::Pangle, m.Pangle.data(), m.pangleGroup, &FrmCalendar::Pangle_Click},
        {MenuCommand::SelectLocation, m.DLoc.data(), m.dlocGroup, &FrmCalendar::DLoc_Click},
        {MenuCommand::EditLocation, m.Loc.data(), nullptr, &FrmCalendar::Loc_Click},
    };
    for (const Plain& p : kPlain) {
        if (p.command != command) continue;
        m.*p.item = action;
        connect(action, &QAction::triggered, this, p.handler);
    }
    for (const Array& a : kArrays) {
        if (a.command != command) continue;
        a.items[index] = action;
        if (a.group) a.group->addAction(action);
        const IndexHandler handler = a.handler;
        connect(action, &QAction::triggered, this,
                [this, handler, index] { (this->*handler)(index); });
    }
}

void FrmCalendar::mnuExit_Click() {
    SaveAndEnd();
}

void FrmCalendar::Form_Unload() {
    SaveAndEnd();
}

// Form_Unload leaves ended_ true if the program is to end. After the Exit command it is already
// true, so the close is accepted without saving twice.
void FrmCalendar::closeEvent(QCloseEvent* e) {
    Form_Unload();
    // The user chose to stay rather than lose settings that were not saved.
    if (!ended_) {
        e->ignore();
        return;
    }
    e->accept();
}

// The common end for the Exit command and the window's close. The order is position, settings, the
// question if saving failed, the help window, and programEnd_ last.
void FrmCalendar::SaveAndEnd() {
    if (ended_) return;
    // Set before the work starts, so that a second call arriving meanwhile returns at once.
    ended_ = true;
    // The position of a minimized or maximized window is not its normal place, so PositionAtExit
    // is told about that state too.
    const StoredPosition p = PositionAtExit(isMinimized() || isMaximized(), pos());
    state_.settings.FormTop = p.top;
    state_.settings.FormLeft = p.left;
    core::IniSettingsStore store;
    core::SaveSettings(store, state_.settings, state_.location);
    if (!store.Flush()) {
        // The locations typed since the start live only in memory until now:
        // ending would lose them, so the user decides.
        const core::MessageAnswer a = messages_->Show(
            QStringLiteral("The settings could not be saved in %1, so the locations and options "
                           "changed since the start would be lost.\n\nExit anyway?")
                .arg(QDir::toNativeSeparators(store.Folder())),
            QString(), core::MessageButtons::kYesNo, core::MessageIcon::kWarning);
        // Any answer but Yes keeps the program running. Clearing ended_ lets closeEvent refuse the
        // close and a later exit try to save again.
        if (a != core::MessageAnswer::kYes) {
            ended_ = false;
            return;
        }
    }
    if (help_) help_->hide();
    programEnd_();
}

// The new choice is applied to the location before ShowMonth, so the month is refreshed with it;
// the hour bar goes to noon last.
void FrmCalendar::DST_Click(int index) {
    BusyPointer busy;
    ChooseDst(state_, index);
    ApplyLocation();
    ShowMonth();
    vsbHour_->SetValue(kHourBarNoon);
    vsbHour_->update();
}

// Nothing is recomputed: the next click or hover reads the option.
void FrmCalendar::Mouse_Click(int index) {
    ChooseMouse(state_.settings, index);
    menus_.Mouse[static_cast<size_t>(index)]->setChecked(true);
}

// The setting changes first, because the legend, the month and the location display are all
// refreshed after it.
void FrmCalendar::Pangle_Click(int index) {
    BusyPointer busy;
    ChoosePangle(state_.settings, index);
    menus_.Pangle[static_cast<size_t>(index)]->setChecked(true);
    SetPhaseLegend();
    ShowMonth();
    ApplyLocation();
}

void FrmCalendar::DLoc_Click(int index) {
    BusyPointer busy;
    // The index is the location slot itself, counted from 1 as in ShowOptionChecks. It is stored
    // first because ApplyLocation takes no argument and works from the state.
    state_.current.CurLoc = index;
    menus_.DLoc[static_cast<size_t>(index)]->setChecked(true);
    ApplyLocation();
    ShowMonth();
}

void FrmCalendar::Loc_Click(int index) {
    // The location window edits the chosen slot, which becomes the one in
    // use; without that window the slot is not taken, which would switch the
    // location silently at the next refresh.
    if (!companions_.EditLocation) return;
    state_.current.CurLoc = index;
    // Input is turned off before the companion opens and is not turned on again here; that comes
    // later through SetMainEnabled of the link. The yearly, glance and table commands do the same.
    SetMainEnabled(false);
    companions_.EditLocation(index);
}

void FrmCalendar::RunDataBase_Click() {
    if (!companions_.RunDataBase) return;
    SetMainEnabled(false);
    companions_.RunDataBase();
    // Unlike the other companion commands, this one gets the main window's input back as soon as
    // the call returns.
    SetMainEnabled(true);
}

void FrmCalendar::mnuyearly_Click() {
    if (!companions_.ShowYearCalendar) return;
    SetMainEnabled(false);
    companions_.ShowYearCalendar();
}

void FrmCalendar::PrintCalendar_Click() {
    if (companions_.PrintACalendar) companions_.PrintACalendar();
}

void FrmCalendar::AtAGlance_Click() {
    if (!companions_.ShowGlance) return;
    SetMainEnabled(false);
    companions_.ShowGlance();
}

void FrmCalendar::ShowList_Click() {
    if (!companions_.ShowList) return;
    SetMainEnabled(false);
    companions_.ShowList();
}

void FrmCalendar::MnuAbout_Click() {
    if (companions_.ShowAbout) companions_.ShowAbout();
}

// Needs the menus built, since it writes through their action pointers. An empty function greys
// its item. Edit A Location is not greyed here; Loc_Click does nothing without its command.
void FrmCalendar::SetCompanions(CompanionCommands commands) {
    companions_ = std::move(commands);
    const CompanionCommands& c = companions_;
    menus_.RunDataBase->setEnabled(static_cast<bool>(c.RunDataBase));
    menus_.mnuyearly->setEnabled(static_cast<bool>(c.ShowYearCalendar));
    menus_.PrintCalendar->setEnabled(static_cast<bool>(c.PrintACalendar));
    menus_.AtAGlance->setEnabled(static_cast<bool>(c.ShowGlance));
    menus_.ShowList->setEnabled(static_cast<bool>(c.ShowList));
    menus_.MnuAbout->setEnabled(static_cast<bool>(c.ShowAbout));
}

void FrmCalendar::HelpContents_Click() {
    ShowHelp(0);
}

// The file is looked for at each request, before any window is made, so a missing file gives a
// message instead of an empty window. The help window is created on first use and then kept.
void FrmCalendar::ShowHelp(int helpContext) {
    if (!QFileInfo::exists(helpFile_)) {
        messages_->Show(
            QStringLiteral("Help is not available: the help file %1 was not found.").arg(helpFile_),
            QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
        return;
    }
    if (!help_) help_ = std::make_unique<HelpWindow>();
    help_->ShowTopic(helpFile_, helpContext);
}

// Handles F1 pressed in the main window, without modifiers; F1 on a menu goes through eventFilter
// to MenuHelpKey.
void FrmCalendar::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        ShowHelp(0);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// F1 on a menu item, or on a menu of the bar: the help at the item's topic.
bool FrmCalendar::MenuHelpKey(QObject* watched) {
    QAction* asked = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        // The highlighted item; a greyed one cannot be highlighted, so the
        // one under the pointer; else the menu itself.
        asked = menu->activeAction();
        if (!asked) asked = menu->actionAt(menu->mapFromGlobal(QCursor::pos()));
        if (!asked) asked = menu->menuAction();
    } else if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
        asked = bar->activeAction();
    }
    // With no action found, or one without a menuIndex, the context is 0, the same one
    // HelpContents_Click asks for. It is worked out before the menus close, as closing them loses
    // the highlighted item.
    const QVariant index = asked ? asked->property("menuIndex") : QVariant();
    const int context = index.isValid() ? ResolvedHelpContext(index.toInt()) : 0;
    // The menus close first, as choosing an item closes them.
    for (int i = 0; i < 8; ++i) {
        // Each pass closes the popup now active, so nested menus go one after another. The limit
        // of eight passes ends the loop even if a popup refuses to close.
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        popup->close();
    }
    ShowHelp(context);
    return true;
}

// Sets the check marks from the state. In Qt, setChecked does not emit triggered, so none of the
// option handlers run from here.
void FrmCalendar::ShowOptionChecks() {
    const astro::LocationState& loc = state_.location;
    const core::Settings& s = state_.settings;
    // Any other DstChoice leaves both marks as they are.
    if (loc.DstChoice == 0 || loc.DstChoice == 1) {
        menus_.DST[0]->setChecked(loc.DstChoice == 0);
        menus_.DST[1]->setChecked(loc.DstChoice == 1);
    }
    for (int i = 1; i <= core::kLocationSlots; ++i)
        menus_.DLoc[static_cast<size_t>(i)]->setChecked(i == state_.current.CurLoc);
    menus_.Mouse[0]->setChecked(!s.MouseClick);
    menus_.Mouse[1]->setChecked(s.MouseClick);
    menus_.Pangle[0]->setChecked(!s.ParallacticAngle);
    menus_.Pangle[1]->setChecked(s.ParallacticAngle);
}

}  // namespace ui
