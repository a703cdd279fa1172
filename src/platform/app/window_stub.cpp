// Built when the window backend is absent; replaced by the SDL application.
