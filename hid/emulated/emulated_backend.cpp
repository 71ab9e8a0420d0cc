/*
 * Keeps the added boards, lists the plugged-in ones and turns plug events into device-change
 * notices posted through the Qt event loop. Each board's plug listener and each queued notice hold
 * only a weak pointer to m_alive, which the backend alone owns, so a listener or notice that fires
 * after the backend is destroyed does nothing.
 */
#include "hid/emulated/emulated_backend.h"

#include <QTimer>

namespace orvex::hid {

EmulatedBackend::EmulatedBackend() : m_alive(std::make_shared<bool>(true)) {}

EmulatedBackend::~EmulatedBackend()
{
    // Boards may outlive the backend (a test or a holder keeps them).
    for (auto& board : m_boards)
        board->setPlugListener(nullptr);
}

void EmulatedBackend::addBoard(std::shared_ptr<EmulatedBoard> board)
{
    board->setPlugListener([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.lock())
            postChange();
    });
    // Read before the move, because `board` is empty once it has been moved into m_boards.
    const bool arrives = board->isPluggedIn();
    m_boards.push_back(std::move(board));
    if (arrives)
        postChange();
}

// Several boards may share a path. The first plugged-in one is returned at once; otherwise `found`
// ends as the last match in add order.
std::shared_ptr<EmulatedBoard> EmulatedBackend::board(const std::string& path) const
{
    std::shared_ptr<EmulatedBoard> found;
    for (const auto& board : m_boards) {
        if (board->PnPInfo().DevicePath != path)
            continue;
        if (board->isPluggedIn())
            return board;
        found = board;
    }
    return found;
}

// Goes through board(), so with duplicate paths the plugged-in board is the one unplugged, and
// plugging in picks the last one added.
bool EmulatedBackend::setPlugged(const std::string& path, bool pluggedIn)
{
    const auto found = board(path);
    if (!found)
        return false;
    if (pluggedIn)
        found->plugIn();
    else
        found->unplug();
    return true;
}

std::vector<std::shared_ptr<HidDevice>> EmulatedBackend::enumerate()
{
    std::vector<std::shared_ptr<HidDevice>> present;
    for (const auto& board : m_boards) {
        if (board->isPluggedIn())
            present.push_back(board);
    }
    return present;
}

void EmulatedBackend::watch(std::function<void()> onChange)
{
    m_onChange = std::move(onChange);
}

void EmulatedBackend::postChange()
{
    // Without a watcher nothing is queued, so events before watch() are not replayed later.
    if (!m_onChange)
        return;
    // A board may be pulled out inside a feature request; the notice still comes from the loop.
    QTimer::singleShot(0, [this, alive = std::weak_ptr<bool>(m_alive)] {
        // The lambda holds a raw `this`; the weak flag is checked first so a destroyed backend is
        // never touched.
        if (alive.lock() && m_onChange)
            m_onChange();
    });
}

} // namespace orvex::hid
