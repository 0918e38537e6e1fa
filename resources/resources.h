#ifndef KARN07_RESOURCES_H
#define KARN07_RESOURCES_H

// Registers the embedded pictures, icons and shaders (":/button/images/",
// ":/buttonbox/images/", ":/shader/" ...). Safe to call more than once; every
// widget that reads a resource calls it before the first read.
void karn07_init_resources();

#endif
