#pragma once

// Acts on the next modal dialog as soon as it is shown: the test queues what
// to do with the dialog, then runs the command that opens it (exec() blocks).

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <type_traits>

namespace qm::test {

// WhenModal<TTableFrm>([](TTableFrm& dialog) { ... })
template <typename Dialog, typename Act> void WhenModal(Act act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (dialog)
            act(*dialog);
    });
}

namespace detail {
template <typename> struct DialogOfAction;
template <typename Lambda, typename Dialog> struct DialogOfAction<void (Lambda::*)(Dialog&) const> {
    using type = Dialog;
};
} // namespace detail

// WhenModal([](TTableFrm& dialog) { ... }): the dialog's class is the
// action's parameter.
template <typename Act> void WhenModal(Act act) {
    using Dialog = typename detail::DialogOfAction<decltype(&Act::operator())>::type;
    WhenModal<Dialog, Act>(std::move(act));
}

} // namespace qm::test
