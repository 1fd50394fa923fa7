// Holds the pictures' resources; the library needs one source of its own.
