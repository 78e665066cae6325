import QtQuick

// One named state of an `Animator`. Its animations play together.
ParallelAnimation {
    property string name
}
