// Keeps the library buildable until its first real source arrives.
