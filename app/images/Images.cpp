// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the pictures' resources; the library needs one source of its own.
