// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

/**
 * The errors of Windows that its users must act on, each of which has words of its own in the
 * tool and the window: their numbers as Windows' winerror.h has them, so that the words need
 * no header of Windows. Every other error is worded in Windows' own text.
 */
namespace loadout::windows {

inline constexpr std::uint32_t AccessDenied = 5;         // ERROR_ACCESS_DENIED
inline constexpr std::uint32_t WriteProtect = 19;        // ERROR_WRITE_PROTECT
inline constexpr std::uint32_t SharingViolation = 32;    // ERROR_SHARING_VIOLATION
inline constexpr std::uint32_t LockViolation = 33;       // ERROR_LOCK_VIOLATION
inline constexpr std::uint32_t HandleDiskFull = 39;      // ERROR_HANDLE_DISK_FULL
inline constexpr std::uint32_t BadNetworkPath = 53;      // ERROR_BAD_NETPATH
inline constexpr std::uint32_t NetworkNameDeleted = 64;  // ERROR_NETNAME_DELETED
inline constexpr std::uint32_t BadNetworkName = 67;      // ERROR_BAD_NET_NAME
inline constexpr std::uint32_t DiskFull = 112;           // ERROR_DISK_FULL

}  // namespace loadout::windows
