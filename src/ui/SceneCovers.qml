// How many translucent covers are shown in the scene. The persistent layer lies above the scene, so
// what floats there and below its own covers dims itself by this count, as though they were over it.
pragma Singleton
import QtQml

QtObject {
    property int shown: 0
}
