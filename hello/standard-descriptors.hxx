#ifndef HELLO_STANDARD_DESCRIPTORS_HXX
#define HELLO_STANDARD_DESCRIPTORS_HXX

// Opens /dev/null, read-only, onto each of descriptors 0, 1 and 2 that is
// closed. A file or socket opened later, by the XML library for instance,
// then cannot take one of them and receive the program's output, while a
// write to a reserved descriptor still fails as it would on the closed one.
// Returns false when a closed descriptor could not be reserved. Meant to be
// the first thing main does.
bool reserve_standard_descriptors();

#endif // HELLO_STANDARD_DESCRIPTORS_HXX
