# The skinned UI toolkit: decoded images, surfaces and drawing, the window
# layer under platform/, and the skinned controls.
