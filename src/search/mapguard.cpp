#include "search/mapguard.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace mapguard {

namespace {

// Read by the signal handler, so lock-free atomics only.
struct Slot {
    std::atomic<char*> start{nullptr};
    std::atomic<std::size_t> length{0};
    std::atomic<bool> faulted{false};
};
static_assert(std::atomic<char*>::is_always_lock_free &&
              std::atomic<std::size_t>::is_always_lock_free);

std::array<Slot, 16> slots;
struct sigaction previous {};

// Zero pages from the faulting page to the end of the stretch: the read that faulted, and
// every later one in the stretch, finds zeros, which hold no line break.
bool replaceWithZeros(Slot& slot, char* address) {
    char* const start = slot.start.load();
    const std::size_t length = slot.length.load();
    if (start == nullptr || address < start || address >= start + length)
        return false;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    char* const from =
        reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(address) & ~(page - 1));
    if (::mmap(from, static_cast<std::size_t>(start + length - from), PROT_READ,
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
        return false;
    slot.faulted.store(true);
    return true;
}

void onBusError(int signal, siginfo_t* info, void* context) {
    auto* const address = static_cast<char*>(info->si_addr);
    for (Slot& slot : slots)
        if (replaceWithZeros(slot, address))
            return;
    // Not a watched stretch: as if this handler were not there.
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(signal, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
    } else {
        // The faulting instruction runs again and meets the default action.
        ::signal(SIGBUS, SIG_DFL);
    }
}

void install() {
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &previous);
}

} // namespace

int watch(char* start, std::size_t length) {
    static std::once_flag installed;
    std::call_once(installed, install);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        char* expected = nullptr;
        Slot& slot = slots[i];
        if (!slot.start.compare_exchange_strong(expected, reinterpret_cast<char*>(1)))
            continue;
        slot.faulted.store(false);
        slot.length.store(length);
        slot.start.store(start);
        return static_cast<int>(i);
    }
    return -1;
}

void unwatch(int slot) {
    slots[static_cast<std::size_t>(slot)].start.store(nullptr);
}

bool faulted(int slot) {
    return slots[static_cast<std::size_t>(slot)].faulted.load();
}

} // namespace mapguard
